#!/usr/bin/env bash
# A seeded storm of a hostile player's input against the real game, for the sanitizer build:
#   storm.sh SCRATCH_DIR GAME PROBE SOUND_SERVER_SCRIPT [SECONDS] [SEED]
# Clicks anywhere and on the dot, End presses, other keys and chords, held keys, windows over the
# game and minimise/restore, with a watchdog every few inputs that the game still answers. A
# crash, a hang, an exit status other than 0 or any sanitizer report fails it, with the seed that
# replays it (the SEED argument, or QUICKSPY_STORM_SEED).
E2E_DIR=$1
E2E_GAME=$2
E2E_PROBE=$3
sound_server_script=$4
storm_seconds=${5:-60}
seed=${6:-${QUICKSPY_STORM_SEED:-$(($(date +%s%N) % 1000000))}}
source "$(dirname "$0")/x_session.sh"
trap 'exit 143' TERM INT

readonly watch_every=8 answer_within=5
inputs_log=$E2E_DIR/inputs.log
e2e_fail_note="storm seed: $seed (replay: storm.sh ... $storm_seconds $seed); its inputs: $inputs_log"
echo "$e2e_fail_note"
RANDOM=$seed

sound_dir=$E2E_DIR/sound
export PULSE_SERVER=unix:$sound_dir/native PULSE_COOKIE=$sound_dir/cookie
game_sound_server=$PULSE_SERVER
stop_extras() { bash "$sound_server_script" stop "$sound_dir"; }

# Keys and chords that leave the program running; modal windows they open are closed by Escape.
keys=(End End End Escape Return space a z 1 F1 F10 Tab Up Down Left Right Home Page_Up Delete BackSpace
      ctrl+n ctrl+o ctrl+p ctrl+s ctrl+a ctrl+shift+End shift+End alt+End super+End alt+h alt+f Escape)

random_point() {
  point_x=$((win_x + RANDOM % win_w))
  point_y=$((win_y + RANDOM % win_h))
}

# One input, written to the inputs log first so that a failure shows what led to it.
one_random_input() {
  local key hold cover=()
  case $((RANDOM % 10)) in
    0 | 1 | 2)
      random_point
      echo "click $point_x,$point_y" >>"$inputs_log"
      xdotool mousemove "$point_x" "$point_y" click 1
      ;;
    3)
      look
      echo "click on the dot (${facts[dot]})" >>"$inputs_log"
      [[ ${facts[dot]} == none ]] || xdotool mousemove "${facts[dot]%,*}" "${facts[dot]#*,}" click 1
      ;;
    4 | 5)
      key=${keys[RANDOM % ${#keys[@]}]}
      echo "key $key" >>"$inputs_log"
      xdotool key "$key"
      ;;
    6)
      hold=0.$((RANDOM % 6))
      echo "End held for $hold s" >>"$inputs_log"
      xdotool keydown End
      sleep "$hold"
      xdotool keyup End
      ;;
    7)
      random_point
      cover=("$point_x" "$point_y" $((50 + RANDOM % 400)) $((50 + RANDOM % 400)) $((50 + RANDOM % 300)))
      echo "a window over x y w h ms: ${cover[*]}" >>"$inputs_log"
      "$E2E_PROBE" cover "${cover[@]}" || fail "screen_probe could not show its covering window"
      ;;
    8)
      hold=0.$((RANDOM % 4))
      echo "minimised for $hold s and activated" >>"$inputs_log"
      xdotool windowminimize "$window" 2>/dev/null || true
      sleep "$hold"
      xdotool windowactivate "$window" 2>/dev/null || true
      ;;
    9)
      random_point
      echo "triple click $point_x,$point_y" >>"$inputs_log"
      xdotool mousemove "$point_x" "$point_y" click --repeat 3 --delay 30 1
      ;;
  esac
}

# The game's windows on the screen other than its main window's own: a dialog or a menu.
extra_windows() {
  xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | sort | comm -13 <(sort <<<"$own_windows") -
}

# Back to a screen of the game, then one input the game must answer. Escape closes a menu or
# dialog the storm opened and does nothing on the game's screens. It goes to the focused window:
# activating the main window first focuses the dialog it has open, as the window manager does for
# a player's click, and the minimise/restore before may have left no window focused.
watchdog() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the storm: $(tail -n 30 "$E2E_DIR/game.log")"
  echo "watchdog" >>"$inputs_log"
  local tries
  for tries in 1 2 3 4 5; do
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key Escape
    sleep 0.2
    xdotool key Escape
    sleep 0.2
    look
    [[ ${facts[screen]} == other || -n $(extra_windows) ]] || break
  done
  [[ -z $(extra_windows) ]] || fail "Escape did not close the game's other windows: $(extra_windows | tr '\n' ' ')"
  answer_one_input "$answer_within"
}

# Files its dialogs save land in the scratch folder, and its printouts find no printer but a file.
mkdir -p "$E2E_DIR/files"
cd "$E2E_DIR/files"
export CUPS_SERVER=$E2E_DIR/no-print-server

start_x_session
bash "$sound_server_script" start "$sound_dir" || fail "the sound server did not start"
start_game
wait_for_welcome
read_window_geometry
own_windows=$(xdotool search --onlyvisible --pid "$game_pid")
: >"$inputs_log"

inputs=0
deadline=$((SECONDS + storm_seconds))
while ((SECONDS < deadline)); do
  one_random_input
  inputs=$((inputs + 1))
  ((inputs % watch_every)) || watchdog
done
watchdog
expect_close_ends_game "after the storm"  # and stop_x_session looks for sanitizer reports
echo "passed: storm of $inputs inputs in $storm_seconds s"
