#!/usr/bin/env bash
# Checks that every layer includes only what it may: game/ the standard library alone, and no Qt
# above platform/'s sources.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
complain() {
  echo "$1"
  status=1
}

while IFS= read -r line; do
  complain "game/ may include only the standard library and game/: $line"
done < <(grep -HnE '^\s*#\s*include' game/*.h game/*.cpp | grep -vE '#\s*include\s*(<[a-z_]+>|"game/[a-z_]+\.h")' || true)

shopt -s nullglob
upper=(paint/*.h paint/*.cpp app/*.h app/*.cpp platform/*.h platform/testing/*.h)
if ((${#upper[@]})); then
  while IFS= read -r line; do
    complain "Qt belongs inside platform/'s sources: $line"
  done < <(grep -HnE '^\s*#\s*include\s*<Q' "${upper[@]}" || true)
fi

if ((status == 0)); then echo "layers hold"; fi
exit "$status"
