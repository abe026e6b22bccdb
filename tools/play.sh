#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game; arguments go to the game
# (a file path opens it as the document). The build has a folder of its own, build/play, so that
# it and the test command's build/release (tests and benchmarks on) never rebuild each other.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh play
bash tools/build.sh build/play -DCMAKE_BUILD_TYPE=Release -DQUICKSPY_TESTS=OFF -DQUICKSPY_BENCH=OFF
exec build/play/app/quickspy "$@"
