#!/usr/bin/env bash
# The Debian package of a release build, made, checked, installed on this machine, run and purged:
#   deb.sh BUILD_DIR SCRATCH_DIR RELEASE X_SESSION_SCRIPT SCREEN_PROBE
# The package must not be installed beforehand (the test skips, rather than replace it), and it is
# purged whatever the outcome, so the machine is left as it was found.
set -euo pipefail
build=$1
scratch=$2
release=$3
x_session=$4
probe=$5
program=/usr/games/quickspy
rm -rf "$scratch"
mkdir -p "$scratch"

say_fail() { echo "FAIL: $*" >&2; }

if ((EUID != 0)); then
  echo "SKIP: installing a package needs root"
  exit 77
fi
# Only one run of this test installs at a time on the machine, however many suites run.
exec 9>/run/lock/quickspy-package-test.lock
flock -w 300 9 || { say_fail "another run of the package test held its lock for 5 minutes"; exit 1; }
if dpkg-query -W quickspy >/dev/null 2>&1; then
  echo "SKIP: a quickspy package is installed on this machine already: $(dpkg-query -W quickspy)"
  exit 77
fi

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { say_fail "cpack failed: $(cat "$scratch/cpack.log")"; exit 1; }
debs=("$scratch"/quickspy_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { say_fail "cpack made no package: $(cat "$scratch/cpack.log")"; exit 1; }

# lintian takes a few seconds: it reads the package while the rest goes on. Every tag counts, those
# of information (--display-info) too, each explained (--info); what lintian says of itself (it runs
# as root) goes to a file of its own.
timeout 240 lintian --display-info --info "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err" &
lintian_pid=$!

status=0
fail() {
  say_fail "$*"
  status=1
}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Version) == *"+$release" ]] || fail "the package's version $(field Version) does not end in +$release"
depends=$(field Depends)
for needed in libqt6widgets6 libqt6multimedia6 libqt6sql6 libqt6sql6-sqlite libqt6charts6 libc6 qt6-qpa-plugins fonts-liberation; do
  [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
recommends=$(field Recommends)
for wanted in qt6-wayland pulseaudio pipewire-pulse qt6-translations-l10n; do
  [[ $recommends == *"$wanted"* ]] || fail "the package does not recommend $wanted: $recommends"
done
[[ $(field Section) == games && -n $(field Description | sed -n 2p) ]] ||
  fail "section $(field Section) or an empty long description"

# dpkg with the arguments, waiting while another program (an apt-get of another run) holds dpkg's lock.
dpkg_waiting() {
  local attempt out=$scratch/dpkg-attempt.log
  for ((attempt = 0; attempt < 60; attempt++)); do
    if DEBIAN_FRONTEND=noninteractive timeout 120 dpkg "$@" >"$out" 2>&1; then
      cat "$out" >>"$scratch/dpkg.log"
      return 0
    fi
    cat "$out" >>"$scratch/dpkg.log"
    grep -q 'lock' "$out" || return 1
    sleep 2
  done
  return 1
}

installed=0
purge() {
  ((installed)) || return 0
  dpkg_waiting --purge quickspy || say_fail "dpkg could not purge quickspy: $(tail -n 20 "$scratch/dpkg.log")"
  installed=0
}
finish() {
  [[ $(type -t stop_x_session) == function ]] && stop_x_session
  purge
  wait "$lintian_pid" 2>/dev/null || true
}
trap finish EXIT
trap 'exit 143' TERM INT

installed=1  # from here on, even a half-finished install is purged
dpkg_waiting -i "$deb" || { say_fail "dpkg -i failed: $(tail -n 20 "$scratch/dpkg.log")"; exit 1; }

# Built with Debian's hardening; Debian 12's flags do not ask for control-flow protection.
out=$(hardening-check --nocfprotection "$program" 2>&1) || fail "hardening-check on the installed program: $out"
out=$(env -i "$program" --version) || fail "the installed $program --version failed"
[[ ${out%%$'\n'*} == "quickspy $release" ]] || fail "the installed --version says '$out'"
out=$(env -i "$program" --help) || fail "the installed $program --help failed"
[[ $out == "Usage: quickspy "* ]] || fail "the installed --help says '$out'"

# The installed program on a display of this test's own shows its welcome screen, in a window that
# the desktop matches to the launcher entry by its class; in a German session it finds its German
# catalogue, and its caption line is German.
E2E_DIR=$scratch/x
E2E_GAME=$program
E2E_PROBE=$probe
source "$x_session"
start_x_session
trap finish EXIT
LANG=de_DE.UTF-8 start_game
wait_for_welcome
wm_class=$(xprop -id "$window" WM_CLASS)
entry=$(dpkg -L quickspy | grep '/usr/share/applications/.*\.desktop$')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $wm_class == *", \"$startup_class\"" ]] || fail "the window's $wm_class is not the entry's StartupWMClass=$startup_class"
title=$(xprop -id "$window" -notype _NET_WM_NAME)
[[ $title == *'"Quickspy, finde den Punkt -- '* ]] || fail "the installed program's caption in German is $title"
stop_x_session

purge
if dpkg-query -W quickspy >/dev/null 2>&1 || [[ -e $program || -e $entry ]]; then
  fail "the purge left quickspy behind: $(dpkg-query -W quickspy 2>&1)"
fi

wait "$lintian_pid" || fail "lintian failed: $(cat "$scratch/lintian.log" "$scratch/lintian.err")"
tags=$(grep -E '^[A-MO-Z]: ' "$scratch/lintian.log") && fail "lintian tags the package: $tags"
((status == 0)) && echo "deb: $(basename "$deb") built, without a lintian tag, hardened, installed, run on a display and purged"
exit $status
