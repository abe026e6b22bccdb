#!/usr/bin/env bash
# Each catalogue complete: a copy brought up to date with the program's texts by lupdate leaves
# lrelease nothing unfinished, and check_catalogues.py finds its translations well formed.
# catalogues.sh SOURCE_DIR LRELEASE
set -euo pipefail
source_dir=$1
lrelease=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for catalogue in "$source_dir"/res/translations/quickspy_*.ts; do
  copy=$work/$(basename "$catalogue")
  cp "$catalogue" "$copy"
  bash "$source_dir/tools/update-translations.sh" "$copy"
  report=$("$lrelease" "$copy" -qm "$work/catalogue.qm" 2>&1)
  if ! grep -qE '\([0-9]+ finished and 0 unfinished\)' <<<"$report" || grep -q 'untranslated' <<<"$report"; then
    echo "$(basename "$catalogue") is not complete:"
    echo "$report"
    status=1
  fi
done
python3 "$(dirname "$0")/check_catalogues.py" "$work"/quickspy_*.ts || status=1
exit "$status"
