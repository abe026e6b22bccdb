#!/usr/bin/env bash
# Records the sound server's null sink while a player runs, then checks the recording:
#   record_playback.sh RECORDING PLAYER [ARGS...] -- CHECKER [ARGS...]
# The recording (raw signed 16-bit mono, 44.1 kHz) goes to RECORDING, whose path the checker gets
# first. PULSE_SERVER must name the server.
set -euo pipefail

recording=$1
shift
player=()
while (($#)) && [[ $1 != -- ]]; do
  player+=("$1")
  shift
done
(($#)) || { echo "usage: record_playback.sh RECORDING PLAYER [ARGS...] -- CHECKER [ARGS...]" >&2; exit 2; }
shift
checker=("$@")

parec -d quickspy_null.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 >"$recording" &
recorder=$!
trap 'kill "$recorder" 2>/dev/null || true' EXIT

# The server may be slow to answer at first: play only once the recording stream is there.
for _ in $(seq 100); do
  [[ -n $(pactl list short source-outputs 2>/dev/null) ]] && break
  sleep 0.05
done
[[ -n $(pactl list short source-outputs 2>/dev/null) ]] || { echo "the recorder did not connect" >&2; exit 1; }
sleep 0.2  # silence ahead of the sound, for the checker's noise floor

"${player[@]}"
sleep 0.3
kill "$recorder"
wait "$recorder" || true
trap - EXIT

"${checker[0]}" "$recording" "${checker[@]:1}"
