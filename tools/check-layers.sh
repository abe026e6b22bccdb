#!/usr/bin/env bash
# Checks that every layer includes only what it may: game/ the standard library and game/ alone,
# paint/ nothing of app/ or record/, platform/ nothing of game/, paint/, record/ or app/, record/
# nothing of paint/ or app/ (its arithmetic nothing but the standard library and record/), and no
# Qt in the headers app/ and paint/ see or above those sources. The build holds most of this
# already (each library sees only what it links); this also covers what a folder could reach
# through the root or a link it should not have.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
complain() {
  echo "$1"
  status=1
}

shopt -s nullglob globstar

# Prints each include line of the files (as file:line:text) that matches the pattern.
includes_matching() {
  local pattern=$1
  shift
  (($#)) || return 0
  grep -HnE "^\s*#\s*include\s*$pattern" "$@" || true
}

while IFS= read -r line; do
  complain "game/ may include only the standard library and game/: $line"
done < <(grep -HnE '^\s*#\s*include' game/**/*.h game/**/*.cpp | grep -vE '#\s*include\s*(<[a-z_]+>|"game/[a-z_]+\.h")' || true)

while IFS= read -r line; do
  complain "paint/ may not include app/ or record/: $line"
done < <(includes_matching '"(app|record)/' paint/**/*.h paint/**/*.cpp)

while IFS= read -r line; do
  complain "the record's arithmetic may include only the standard library and record/: $line"
done < <(grep -HnE '^\s*#\s*include' record/games.h record/statistics.h record/statistics.cpp |
         grep -vE '#\s*include\s*(<[a-z_]+>|"record/[a-z_]+\.h")' || true)

while IFS= read -r line; do
  complain "platform/ may not include game/, paint/, record/ or app/: $line"
done < <(includes_matching '"(game|paint|record|app)/' platform/**/*.h platform/**/*.cpp)

while IFS= read -r line; do
  complain "record/ may not include paint/ or app/: $line"
done < <(includes_matching '"(paint|app)/' record/**/*.h record/**/*.cpp)

upper=(paint/**/*.h paint/**/*.cpp app/**/*.h app/**/*.cpp platform/*.h platform/testing/*.h record/*.h)
while IFS= read -r line; do
  complain "Qt belongs inside platform/'s and record/'s sources: $line"
done < <(includes_matching '<Q' "${upper[@]}")

if ((status == 0)); then echo "layers hold"; fi
exit "$status"
