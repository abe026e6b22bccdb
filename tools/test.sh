#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build, then the rules again
# under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build/release --output-on-failure
bash tools/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUICKSPY_SANITIZE=ON -DQUICKSPY_BENCH=OFF
ctest --test-dir build/sanitize --output-on-failure -L core
