#!/usr/bin/env bash
# Reports two figures of the real game on a private X display, and asserts neither:
#   measure.sh SCRATCH_DIR GAME PROBE [STARTS] [GAMES]
# the time from starting the program to its welcome screen filling the screen (STARTS runs, 5 by
# default), and the game's resident memory after GAMES games of fifteen misses each (20 by default).
E2E_DIR=$1
E2E_GAME=$2
E2E_PROBE=$3
starts=${4:-5}
games=${5:-20}
source "$(dirname "$0")/x_session.sh"
trap 'exit 143' TERM INT

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$game_pid/status"; }

stop_game() {
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
}

start_x_session

times=()
for run in $(seq "$starts"); do
  "$E2E_PROBE" await-welcome 30 >"$E2E_DIR/watch" &
  watch_pid=$!
  wait_until 10 grep -q watching "$E2E_DIR/watch" || fail "screen_probe could not watch the screen"
  started=$(date +%s%3N)
  start_game
  wait "$watch_pid" || fail "run $run: no welcome screen within 30 seconds"
  times+=($(($(tail -n1 "$E2E_DIR/watch") - started)))
  stop_game
done
echo "start to welcome screen, ms (each within one look of the screen): ${times[*]}"

start_game
wait_for_welcome
echo "resident memory at the welcome screen: $(resident_kib) KiB"
for game in $(seq "$games"); do
  press_end
  wait_for_screen round 10 || fail "game $game did not start"
  play_fifteen_misses
  press_end
  wait_for_screen welcome 10 || fail "End after game $game did not lead back to the welcome screen"
done
echo "resident memory after $games games: $(resident_kib) KiB"
