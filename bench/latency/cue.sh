#!/usr/bin/env bash
# Click to cue beside an open stream's start, on a private sound server with a null sink; prints
# figures and asserts none (not part of the test run):
#   bash bench/latency/cue.sh OUT_DIR CUE_BENCH [TRIALS] [OTHER_CUE_BENCH...]
# e.g. bash bench/latency/cue.sh /tmp/cue build/release/bench/quickspy_cue_bench 20
# CUE_BENCH is quickspy_cue_bench of a build; each other one (another build's) runs right after
# on the same server. CPUS (default "9") pins the benchmarks and the server.
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
bench=$2
trials=${3:-20}
shift $(($# < 3 ? $# : 3))
here=$(cd "$(dirname "$0")" && pwd)
server_script=$here/../../tests/audio/sound_server.sh
cpus=${CPUS:-9}

trap 'bash "$server_script" stop "$out/server"' EXIT
taskset -c "$cpus" bash "$server_script" start "$out/server"
export PULSE_SERVER=unix:$out/server/native PULSE_COOKIE=$out/server/cookie
for program in "$bench" "$@"; do
  echo "-- $program"
  taskset -c "$cpus" "$program" "$trials"
done
