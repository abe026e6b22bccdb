#!/usr/bin/env bash
# `cmake --install` of a build into a staging folder: install_tree.sh BUILD_DIR SCRATCH_DIR EXPECTED.
# The tree under the prefix is the expected one, every icon is as large as its folder says, the
# launcher entry and the metadata pass their validators, and the manual page formats without a warning.
set -euo pipefail
build=$1
scratch=$2
expected=$3
stage=$scratch/stage
prefix=/usr
rm -rf "$scratch"
mkdir -p "$scratch"
status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

DESTDIR=$stage cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
root=$stage$prefix
(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/tree.txt"
diff -u <(LC_ALL=C sort "$expected") "$scratch/tree.txt" || fail "the installed tree is not the expected one"

# A PNG's width and height are big-endian words at bytes 16 and 20.
for icon in "$root"/share/icons/hicolor/*/apps/*.png; do
  folder=${icon%/apps/*}
  folder=${folder##*/}
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [[ "${width}x$height" == "$folder" ]] || fail "${icon#"$root"/} is ${width}x$height"
done

for entry in "$root"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects ${entry##*/}"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [[ -e $root/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "${entry##*/} names an icon that is not installed: $icon"
  [[ ${entry##*/} == "$icon.desktop" ]] || fail "the entry ${entry##*/} and its icon $icon have different ids"
done
for metainfo in "$root"/share/metainfo/*.xml; do
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects ${metainfo##*/}"
done

warnings=$(zcat "$root/share/man/man6/quickspy.6.gz" | groff -man -ww -z -Tutf8 2>&1) || fail "groff failed on the manual page"
[[ -z $warnings ]] || fail "the manual page has warnings: $warnings"

((status == 0)) && echo "install: $(wc -l <"$scratch/tree.txt") files, validated"
exit $status
