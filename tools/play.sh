#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game; arguments go to the game
# (a file path opens it as the document).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh play
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DQUICKSPY_TESTS=OFF -DQUICKSPY_BENCH=OFF
exec build/release/app/quickspy "$@"
