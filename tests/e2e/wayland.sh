#!/usr/bin/env bash
# Plays the real game as a Wayland client of weston, nested on a private X display so that
# xdotool's keys and clicks reach it and the screenshots read what weston shows:
#   wayland.sh CASE SCRATCH_DIR GAME PROBE [LAUNCHES [PRELOAD [FIELD_IMAGE]]]
# with CASE one of: exit (LAUNCHES launches, each shown, then ended by File > Exit), signals (the
# same, each ended by SIGTERM), close_box (each ended by a click on the close box of the window's
# title bar), stuck_teardown (exit, with the library PRELOAD loaded into the game), round (which
# FIELD_IMAGE checks the first field of), about, cover.
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
launches=${5:-1}
preload=${6:-}
field_image=${7:-}
source "$(dirname "$0")/x_session.sh"
trap 'exit 143' TERM INT

readonly exit_bound_s=2
profile_file() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quickspy.ini"; }

# Weston on a socket of its own in the session's runtime folder, its output a window of the X
# display; sets weston_window and WAYLAND_DISPLAY.
start_weston() {
  mkdir -p "$XDG_CONFIG_HOME"
  printf '[core]\nidle-time=0\n[shell]\nlocking=false\n' >"$XDG_CONFIG_HOME/weston.ini"
  weston --backend=x11-backend.so --socket=quickspy-e2e --width=1280 --height=1000 >"$E2E_DIR/weston.log" 2>&1 &
  e2e_pids+=($!)
  weston_shown() {
    weston_window=$(xwininfo -root -tree | awk '/"Weston Compositor/ { print $1; exit }')
    [[ -S $XDG_RUNTIME_DIR/quickspy-e2e && -n $weston_window ]]
  }
  wait_until 20 weston_shown || fail "weston did not start: $(cat "$E2E_DIR/weston.log")"
  export WAYLAND_DISPLAY=quickspy-e2e
  # Keys go to the X window weston reads them from.
  xdotool windowactivate --sync "$weston_window" >/dev/null 2>&1 || true
}

# Starts the game as a Wayland client with the arguments given; sets game_pid, and window to
# weston's output, which the screenshots and the client search look at.
start_wayland_game() {
  env PULSE_SERVER=unix:$E2E_DIR/no-sound-server QT_QPA_PLATFORM=wayland ${game_preload:+LD_PRELOAD=$game_preload} \
    "$E2E_GAME" "$@" >>"$E2E_DIR/game.log" 2>&1 &
  game_pid=$!
  e2e_pids+=("$game_pid")
  window=$weston_window
}

# The welcome screen in the maximised window: the window shows at its first size before weston
# has maximised it, and its frame's borders change a moment after. Sets client, client_x,
# client_y, client_w, client_h as wait_for_welcome does, from two looks that agree.
wait_for_maximised_welcome() {
  read_window_geometry
  local last_client=
  maximised_client() {
    client=$("$E2E_PROBE" client "$win_x" "$win_y" "$win_w" "$win_h") || return 1
    read -r client_x client_y client_w client_h <<<"$client"
    ((client_w * 10 >= win_w * 9)) && [[ $client == "$last_client" ]] && return
    last_client=$client
    sleep 0.2
    return 1
  }
  wait_until 20 maximised_client || fail "no welcome pink across the maximised window: ${client:-none}"
  wait_for_screen welcome 10 || fail "the client area $client does not show the welcome screen"
}

# The game's process is waited for; its id leaves the list of those to stop (it may be reused).
reap_game() {
  game_status=0
  wait "$game_pid" || game_status=$?
  unset 'e2e_pids[-1]'
}

game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }

# Opens File with Alt+F and chooses Exit with its key, as a player at the keyboard would.
choose_file_exit() {
  # The menu drops over the strip of pink above the welcome text, near the view's left edge.
  menu_open() {
    local line
    line=$("$E2E_PROBE" facts $((client_x + 20)) $((client_y + 2)) 8 8) && [[ $line == *" pink=0 "* ]]
  }
  # Keys reach a window only once weston has given it the keyboard, which may come a moment
  # after its first frame: then the player presses again.
  local tries
  for tries in 1 2 3 4 5; do
    xdotool key alt+f
    wait_until 1 menu_open && break
    ((tries < 5)) || fail "Alt+F opened no menu"
    xdotool key Escape
  done
  xdotool key x
}

# Clicks the close box Qt draws at the right of the window's title bar, which lies above the menu
# bar: 35 pixels above the client area, 14 left of its right edge, with the tier's fonts. The
# pointer may be there already from the launch before, where mousemove --sync would wait for ever.
click_close_box() {
  xdotool mousemove $((client_x + client_w - 14)) $((client_y - 35)) click 1
}

end_game_by() {
  case $1 in
    "File > Exit") choose_file_exit ;;
    SIGTERM) kill -TERM "$game_pid" ;;
    "the close box") click_close_box ;;
  esac
}

# Each launch shows the welcome screen, and File > Exit (or SIGTERM, or the close box) ends the
# process within the bound, with status 0 and the profile written with the file the game was
# started with.
expect_launches_end() {
  local how=$1 launch file profile
  profile=$(profile_file)
  for ((launch = 1; launch <= launches; launch++)); do
    file=$E2E_DIR/home/scores-$launch.txt
    : >"$file"
    rm -f "$profile"
    e2e_fail_note="launch $launch of $launches, ended by $how"
    start_wayland_game "$file"
    wait_for_maximised_welcome
    end_game_by "$how"
    wait_until "$exit_bound_s" game_gone || fail "the game was still running $exit_bound_s s after $how"
    reap_game
    ((game_status == 0)) || fail "$how ended the game with status $game_status"
    grep -qxF "File1=$file" "$profile" 2>/dev/null || fail "after $how the profile does not list $file: $(cat "$profile" 2>&1)"
  done
  e2e_fail_note=
}

case_exit() { expect_launches_end "File > Exit"; }
case_signals() { expect_launches_end SIGTERM; }
case_close_box() { expect_launches_end "the close box"; }
# The same when the window system's teardown never returns (the library in PRELOAD makes it so).
case_stuck_teardown() { game_preload=$preload expect_launches_end "File > Exit"; }

# End starts a game on a textured field, the picture of its size for its seed as on X11; a hit moves the round on and scores, a miss moves it on
# and does not; Ctrl+N (a repaint) ends the game and shows the game-over screen.
case_round() {
  local started=$(date +%s)
  start_wayland_game
  wait_for_maximised_welcome
  local shown=$(date +%s)
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  expect_field_of_seed "$field_image" "$started" "$shown"
  ((facts[white] < 950)) || fail "the field is ${facts[white]} per mille white: no texture"
  ((facts[dots] == 1)) || fail "round 1 shows the dot at ${facts[dots]} places"
  local label=${facts[label]} score=${facts[score]} dot=${facts[dot]}
  click_at "${dot%,*}" "${dot#*,}"
  wait_until 5 round_moved_on "$label" || fail "the round did not move on after a click on the dot at $dot"
  [[ ${facts[screen]} == round && ${facts[score]} != "$score" ]] || fail "a hit left the score at ${facts[score]} (${facts[screen]})"
  wait_for_screen round 5 || fail "round 2 shows no dot"
  label=${facts[label]} score=${facts[score]}
  miss_point
  click_at "$miss_x" "$miss_y"
  wait_until 5 round_moved_on "$label" || fail "a miss at $miss_x,$miss_y did not end its round"
  wait_for_screen round 5 || fail "no round screen after the miss"
  [[ ${facts[score]} == "$score" ]] || fail "a miss changed the score from $score to ${facts[score]}"
  xdotool key ctrl+n
  wait_for_screen gameover 5 || fail "Ctrl+N during a game did not end it"
  ((facts[notice] > 0 && facts[rowtext] > 0)) || fail "the game-over screen lacks its notice or its past scores"
}

# The About box, another window, opened over a game and closed: the view's repaint ends the game,
# as on X11.
case_about() {
  start_wayland_game
  wait_for_maximised_welcome
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  about_shown() { look; [[ ${facts[screen]} != round ]]; }
  # The Help menu drops over the top strip of the field's left half, a quarter of which it covers:
  # the strip's share of white falls.
  local strip="$client_x $((client_y + 4)) $((client_w / 2)) 12" white_before tries
  strip_white() {
    local line
    line=$("$E2E_PROBE" facts $strip) || return 1
    line=${line#* white=}
    echo "${line%% *}"
  }
  help_menu_open() { (($(strip_white) < white_before - 100)); }
  white_before=$(strip_white)
  for tries in 1 2 3; do
    xdotool key alt+h
    if wait_until 2 help_menu_open; then
      xdotool key a
      wait_until 2 about_shown && break
    fi
    ((tries < 3)) || fail "Alt+H, A opened no About box over the view"
    xdotool key Escape Escape
  done
  # The box takes the keyboard once weston gives it: until then Return goes to the view, which
  # takes no Return.
  for tries in 1 2 3; do
    xdotool key Return
    wait_for_screen gameover 2 && return
  done
  fail "closing the About box did not end the game"
}

# Another program's window, a Wayland client of its own, over a round and gone: Qt exposes the
# game's window once the compositor has given it back its place, and the view's repaint ends the
# game, as the expose does on X11.
case_cover() {
  start_wayland_game
  wait_for_maximised_welcome
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  "$E2E_PROBE" cover 0 0 $((client_w / 2)) $((client_h / 2)) 700 wayland >>"$E2E_DIR/cover.log" 2>&1 ||
    fail "screen_probe could not show its covering window: $(cat "$E2E_DIR/cover.log")"
  wait_for_screen gameover 4 || fail "the other window's coming and going did not end the game"
  ((facts[notice] > 0 && facts[rowtext] > 0)) || fail "the game-over screen lacks its notice or its past scores"
}

[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
start_x_session
start_weston
"case_$case_name"
echo "passed: $case_name"
