#!/usr/bin/env bash
# Installs what is missing, builds the release and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh play
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DQUICKSPY_TESTS=OFF -DQUICKSPY_BENCH=OFF
echo "Built the game rules in build/release. The game window is not there yet: this release has"
echo "the rules, their tests and their benchmarks only (bash tools/test.sh runs the tests)."
