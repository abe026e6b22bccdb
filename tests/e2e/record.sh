#!/usr/bin/env bash
# The player's record across runs, with real input on a private X display and accessibility bus:
#   record.sh SCRATCH_DIR GAME PROBE
# Two Normal games: one of fifteen hits, one with misses and a time-out. The game is closed and
# started again: its statistics window, read through the accessibility tree, counts 2 games and a
# best of 15000; --export-record - gives their 30 rounds, with the outcomes played and each hit's
# reaction time within 20 ms of the time this script measured from the input that brought its
# round screen (End, or the last click) to the click on its dot. The new run's past scores hold
# its own game alone.
E2E_DIR=$1
E2E_GAME=$2
E2E_PROBE=$3
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/a11y_session.sh"
trap 'exit 143' TERM INT

readonly at_least_us=400000  # each click at least this long after the input before it
outcomes=()                  # the outcome of every round played, in order
measured=()                  # for each, the ms from the input before it to its click

now_us() { echo "${EPOCHREALTIME/./}"; }

# Plays the round on screen as $1 says (hit, miss): the pointer goes to the dot or beside it, and
# the click comes no sooner than at_least_us after the input at input_us. Sets input_us to the click's.
play_round() {
  local label=${facts[label]} x y wait_us
  if [[ $1 == hit ]]; then
    x=${facts[dot]%,*} y=${facts[dot]#*,}
  else
    miss_point
    x=$miss_x y=$miss_y
  fi
  xdotool mousemove --sync "$x" "$y"
  wait_us=$((input_us + at_least_us - $(now_us)))
  ((wait_us <= 0)) || sleep "$(printf '%d.%06d' $((wait_us / 1000000)) $((wait_us % 1000000)))"
  local clicked_us
  clicked_us=$(now_us)
  xdotool click 1
  outcomes+=("$1")
  measured+=("$(((clicked_us - input_us) / 1000))")
  input_us=$clicked_us
  wait_until 5 round_moved_on "$label" || fail "the $1 at $x,$y did not move round $((${#outcomes[@]})) on"
}

# From the welcome screen, a game of the outcomes given (hit, miss, time-out, one per round).
play_game() {
  local outcome round=0
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  input_us=$(now_us)
  xdotool key End
  for outcome in "$@"; do
    round=$((round + 1))
    wait_for_screen round 5 || fail "no round screen with its dot for round $round"
    if [[ $outcome == time-out ]]; then
      outcomes+=(time-out)
      measured+=(-)
      wait_for_screen gameover 8 || fail "round $round did not time out and end the game"
      continue
    fi
    play_round "$outcome"
  done
  wait_for_screen gameover 5 || fail "the game did not end after its fifteen rounds"
}

start_x_session
rm -rf "$HOME/.local/share/quickspy"  # the record of an earlier run of this script
start_a11y_bus
start_game
wait_for_welcome
play_game $(printf 'hit %.0s' {1..15})
xdotool key End
wait_for_screen welcome 5 || fail "End on the game-over screen did not show the welcome screen"
play_game hit miss hit hit miss $(printf 'hit %.0s' {6..14}) time-out
expect_close_ends_game "after two games"

start_game
wait_for_welcome
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key ctrl+t
wait_for_a11y 10 $'^\\s*label\tGames played: 2\t' ||
  fail "the statistics window does not read 2 games: $(grep -E '^\s*(dialog|label)' <<<"$a11y_lines")"
grep -qE $'^\\s*label\tBest score, Normal: 15000, on ' <<<"$a11y_lines" ||
  fail "the statistics window does not read a best of 15000: $(grep -E '^\s*label' <<<"$a11y_lines")"
grep -qE $'^\\s*label\tPerfect games: 1\t' <<<"$a11y_lines" ||
  fail "the statistics window does not read one perfect game: $(grep -E '^\s*label' <<<"$a11y_lines")"
xdotool key Escape

printf '%s\n' "${measured[@]}" >"$E2E_DIR/measured.txt"  # for a failure's reader
"$E2E_GAME" --export-record - >"$E2E_DIR/record.csv" 2>"$E2E_DIR/export.log" ||
  fail "--export-record - failed: $(cat "$E2E_DIR/export.log")"
# The rounds' outcome and reaction time (columns 10 and 11), one row a round, after the header.
mapfile -t rows < <(tail -n +2 "$E2E_DIR/record.csv" | tr -d '\r' | cut -d, -f10,11)
((${#rows[@]} == 30)) || fail "the export has ${#rows[@]} rows, not 30: $(cat "$E2E_DIR/record.csv")"
for ((k = 0; k < 30; k++)); do
  outcome=${rows[k]%,*} reaction=${rows[k]#*,}
  [[ $outcome == "${outcomes[k]}" ]] || fail "round $((k + 1)) was a ${outcomes[k]}, the export says $outcome"
  [[ $outcome == hit ]] || continue
  awk -v got="$reaction" -v want="${measured[k]}" 'BEGIN { d = got - want; exit !(got != "" && d <= 20 && d >= -20) }' ||
    fail "round $((k + 1))'s hit took $reaction ms by the export, ${measured[k]} ms by this script's clock"
done
# The rules' own past scores stay the run's: a game ended at once (Ctrl+N) is the only one listed.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key End
wait_for_screen round 5 || fail "End after the restart started no game"
xdotool key ctrl+n
wait_for_screen gameover 5 || fail "Ctrl+N did not end the game"
wait_for_a11y 5 $'^\\s*canvas\t[^\t]*\t[^\t]*Past Scores\\\\n0\\\\nTo print' ||
  fail "the new run's past scores are not its one game: $(grep -E '^\s*canvas' <<<"$a11y_lines")"
echo "passed: two games recorded, read back after a restart"
