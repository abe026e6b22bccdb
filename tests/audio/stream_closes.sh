#!/usr/bin/env bash
# Checks that the player's output stream is closed once its clip has played, while the player
# still runs: Qt's sound service crashes the process as it exits if a stream is still talking to
# the server then.  stream_closes.sh PLAYER [ARGS...]   (PULSE_SERVER must name the server)
set -euo pipefail

"$@" &
player=$!
trap 'kill "$player" 2>/dev/null || true' EXIT

streams() { pactl list short sink-inputs 2>/dev/null; }
running() { kill -0 "$player" 2>/dev/null; }

until [[ -n $(streams) ]]; do
  running || { echo "the player ended without opening a stream" >&2; exit 1; }
  sleep 0.02
done
while [[ -n $(streams) ]]; do
  running || { echo "the player ended with its stream still open" >&2; exit 1; }
  sleep 0.02
done
running || { echo "the player ended with its stream still open" >&2; exit 1; }
trap - EXIT
wait "$player"
