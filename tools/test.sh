#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the release build with every tier, then
# every tier but the package one under the address and undefined-behaviour sanitizers; warnings
# fail every build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh test
bash tools/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DQUICKSPY_TESTS=ON -DQUICKSPY_BENCH=ON -DQUICKSPY_WERROR=ON
ctest --test-dir build/release --output-on-failure

sanitize=build/sanitize
cmake -S . -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUICKSPY_SANITIZE=ON -DQUICKSPY_BENCH=OFF \
  -DQUICKSPY_CLANG_FUZZES=OFF -DQUICKSPY_WERROR=ON
cmake --build "$sanitize" --parallel
# Every tier again under the sanitizers, the e2e tier with its minute of random input; the one
# leak suppressed is libdbus's at exit.
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir "$sanitize" --output-on-failure -L 'core|app|record|audio|e2e' -E '^layers'

