#!/usr/bin/env bash
# Plays the real game as a player would, on a private X display with a window manager:
#   play.sh CASE SCRATCH_DIR GAME PROBE [FIELD_IMAGE]
# with CASE one of: welcome, hit, misses, cover, signals, x_server_dies, command_line, display_check,
# display_faults, blue_dot, hard_lilac, menu_over_game, color_during_game, minimise,
# minimise_from_menu, about_during_game, exit, and field (which needs FIELD_IMAGE, the program that makes a seed's field picture).
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
field_image=${5:-}
source "$(dirname "$0")/x_session.sh"
trap 'exit 143' TERM INT
# The game's profile, in the config folder start_x_session gives the session.
profile_file() { echo "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quickspy.ini"; }

# Started, the window is maximised, titled with the caption line, and shows the welcome screen.
case_welcome() {
  local state wa_x wa_y wa_w wa_h left right top bottom
  start_game
  wait_for_welcome
  state=$(xprop -id "$window" _NET_WM_STATE)
  if ! [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]; then
    # Not marked maximised: then its frame must fill the work area.
    read -r _ _ wa_x wa_y wa_w wa_h _ < <(xprop -root _NET_WORKAREA | tr -d ',')
    read -r _ _ left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | tr -d ',')
    read_window_geometry
    [[ $((win_x - left)) == "$wa_x" && $((win_y - top)) == "$wa_y" &&
       $((win_w + left + right)) == "$wa_w" && $((win_h + top + bottom)) == "$wa_h" ]] ||
      fail "the window is not maximised: $state;" \
        "frame of ${win_w}x$win_h at $win_x,$win_y in work area ${wa_w}x$wa_h"
  fi
  ((client_w * client_h * 10 >= win_w * win_h * 8)) ||
    fail "the view's client area $client fills too little of the window (${win_w}x$win_h)"
  local title
  title=$(xdotool getwindowname "$window")
  [[ $title =~ [0-9]{1,2}/[0-9]{1,2}/[0-9]{2}\ [0-9]{1,2}:[0-9]{2}:[0-9]{2}\ --\ Version\ LR608$ ]] ||
    fail "the title is not the caption line with the date and time: '$title'"
}

# End's round screen shows the field its seed makes, read from the screen: the picture
# FIELD_IMAGE makes of the field's size for that seed.
case_field() {
  local started=$(date +%s) shown
  start_game
  wait_for_welcome
  shown=$(date +%s)
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  expect_field_of_seed "$field_image" "$started" "$shown"
}

# End starts a game; a click on the dot is a hit: the round moves on and the score goes up.
case_hit() {
  start_game
  start_round_one
  local label=${facts[label]} score=${facts[score]} dot=${facts[dot]}
  ((facts[dots] == 1)) || fail "round 1 shows the dot at ${facts[dots]} places"
  click_at "${dot%,*}" "${dot#*,}"
  wait_until 5 round_moved_on "$label" || fail "the round did not move on after a click on the dot at $dot"
  [[ ${facts[screen]} == round ]] || fail "a hit in round 1 left the round screen: ${facts[screen]}"
  [[ ${facts[score]} != "$score" ]] || fail "the score did not change after a click on the dot at $dot"
  wait_for_screen round 5 || fail "round 2 shows no dot"
  [[ ${facts[dot]} != "$dot" ]] || fail "the dot stayed at $dot"
}

# Clicks on the field reach the game with no word to the window manager: the window's user time,
# which a request to activate the window sets, stays that of the End key that started the game.
case_click_no_activation() {
  start_game
  start_round_one
  local before label click
  before=$(xprop -id "$window" _NET_WM_USER_TIME)
  for click in 1 2 3; do
    label=${facts[label]}
    miss_point
    click_at "$miss_x" "$miss_y"
    wait_until 5 round_moved_on "$label" || fail "miss $click did not end its round"
    wait_for_screen round 5 || fail "no round screen after miss $click"
  done
  [[ $(xprop -id "$window" _NET_WM_USER_TIME) == "$before" ]] ||
    fail "a click on the field asked the window manager to activate the window ($before, then $(xprop -id "$window" _NET_WM_USER_TIME))"
}

# Fifteen clicks beside the dot: each a miss that leaves the score alone; the fifteenth ends the
# game, and its 0 stands first in the past scores, beside a red swatch.
case_misses() {
  start_game
  start_round_one
  play_fifteen_misses
  expect_zero_first_in_the_list
}

# Another window over the field during a game, then gone: the game ends at once and is recorded.
case_cover() {
  start_game
  start_round_one
  "$E2E_PROBE" cover $((client_x + client_w / 10)) $((client_y + client_h / 4)) $((client_w / 2)) \
    $((client_h / 2)) 700 || fail "screen_probe could not show its covering window"
  wait_for_screen gameover 4 || fail "uncovering the window did not end the game"
  expect_zero_first_in_the_list
}

# SIGTERM, SIGINT and SIGHUP during a game close the window as File > Exit does: status 0, and the
# file named on the command line is in the recent-file list the next start reads.
case_signals() {
  local signal document status profile
  profile=$(profile_file)
  for signal in TERM INT HUP; do
    document=$E2E_DIR/scores-$signal.txt
    : >"$document"
    start_game "$document"
    start_round_one
    kill -s "$signal" "$game_pid"
    wait_until 5 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "SIG$signal did not end the game"
    status=0
    wait "$game_pid" || status=$?
    ((status == 0)) || fail "after SIG$signal the game ended with status $status"
    grep -qxF "File1=$document" "$profile" 2>/dev/null ||
      fail "after SIG$signal the profile does not list $document first: $(cat "$profile" 2>&1)"
  done
}

# The X server dies (stopped by its process id) during a game: the game ends, and the file it
# opened, which it was never given the chance to save at exit, is first in the profile all the same.
# Qt ends the program on the spot then, with its libraries' memory not given back: no leak check.
case_x_server_dies() {
  local document=$E2E_DIR/scores.txt profile
  profile=$(profile_file)
  : >"$document"
  ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 start_game "$document"
  start_round_one
  kill -KILL "${e2e_pids[0]}"
  wait_until 10 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "the game did not end when its X server died"
  grep -qxF "File1=$document" "$profile" 2>/dev/null ||
    fail "after the X server's death the profile does not list $document first: $(cat "$profile" 2>&1)"
}

# The command line's bytes: a name that is not UTF-8 opens as the file it names and joins the
# profile; the flags with nothing to do, and -p with no file, end with status 1 and say why.
case_command_line() {
  local odd=$E2E_DIR/$'\xff\xfe.qsp' row flags said status failures=()
  for row in "/dde|nothing to do" "/regserver|nothing to do" "/unregister|nothing to do" "-p|No file to print"; do
    IFS='|' read -r flags said <<<"$row"
    status=0
    QT_QPA_PLATFORM=xcb timeout -k 5 20 "$E2E_GAME" $flags >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
    ((status == 1)) && grep -qF "$said" "$E2E_DIR/err" ||
      failures+=("'$flags' ended with status $status (124: it waited) and said: '$(head -c 300 "$E2E_DIR/err")'")
  done
  e2e_fail_note=$(printf '%s\n' "${failures[@]}")  # told with any failure of the name's row too
  : >"$odd"
  start_game "$odd"
  wait_for_welcome
  grep -qxF "File1=$odd" "$(profile_file)" 2>/dev/null ||
    fail "the name that is not UTF-8 is not first in the profile: $(cat "$(profile_file)" 2>&1)"
  ((${#failures[@]} == 0)) || fail "the flags:"
}

# A Wayland display named that is not there: with no X server either, a clear message and status
# 1; with the X server of the session, the game shows its window there. Qt is never left to try
# the stale one and abort.
case_display_check() {
  local runtime=$E2E_DIR/runtime
  mkdir -p "$runtime"
  chmod 700 "$runtime"
  expect_no_display "a stale WAYLAND_DISPLAY" env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland
  expect_no_display "QT_QPA_PLATFORM=wayland" env QT_QPA_PLATFORM=wayland
  WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland game_platform= start_game
  wait_for_welcome
}

# A display that refuses the game, closes on it or never answers: a clear message and status 1,
# never an abort or a silent wait. Each fake display is a server of the test's own, stopped by its
# process id.
case_display_faults() {
  local row kind platform status failures=()
  for row in "closes x" "refuses x" "silent x" "closes wayland" "silent wayland"; do
    read -r kind platform <<<"$row"
    rm -f "$E2E_DIR/fake.sock" "$E2E_DIR/fake.ready"
    python3 "$(dirname "$0")/display_server.py" "$kind" "$([[ $platform == x ]] && echo tcp || echo "$E2E_DIR/fake.sock")" \
      "$E2E_DIR/fake.ready" &
    fake_pid=$!
    wait_until 10 test -s "$E2E_DIR/fake.ready" || fail "the fake display ($row) did not start"
    status=0
    if [[ $platform == x ]]; then
      env -u WAYLAND_DISPLAY DISPLAY=127.0.0.1:$(cat "$E2E_DIR/fake.ready") QT_QPA_PLATFORM=xcb \
        timeout -k 5 20 "$E2E_GAME" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
    else
      env -u DISPLAY WAYLAND_DISPLAY=$E2E_DIR/fake.sock QT_QPA_PLATFORM=wayland \
        timeout -k 5 20 "$E2E_GAME" >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
    fi
    kill "$fake_pid"
    wait "$fake_pid" 2>/dev/null || true
    fake_pid=
    # Every row is tried, and each that fails is told.
    if ((status != 1)) || ! grep -q "needs a graphical desktop" "$E2E_DIR/err" ||
      { [[ $kind == silent ]] && ! grep -q "did not answer" "$E2E_DIR/err"; }; then
      failures+=("a display that $kind ($platform): status $status (124: it waited): $(head -c 300 "$E2E_DIR/err")")
    fi
  done
  ((${#failures[@]} == 0)) || fail "$(printf '%s\n' "${failures[@]}")"
}
stop_extras() { [[ -z ${fake_pid:-} ]] || kill "$fake_pid" 2>/dev/null || true; }

expect_no_display() {
  local what=$1 status=0
  shift
  WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$E2E_DIR/runtime "$@" "$E2E_GAME" \
    >"$E2E_DIR/out" 2>"$E2E_DIR/err" || status=$?
  ((status == 1)) || fail "with $what the game ended with status $status: $(cat "$E2E_DIR/err")"
  grep -q "needs a graphical desktop.*wayland-gone" "$E2E_DIR/err" ||
    fail "with $what the game did not say which display it could not reach: $(cat "$E2E_DIR/err")"
}

# Dot Color > Blue (Normal) on the welcome screen, then End: the dot is blue.
case_blue_dot() {
  start_game
  wait_for_welcome
  choose_from_menu 1 1
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  [[ ${facts[dotcolor]} == 0000ff ]] || fail "the dot is ${facts[dotcolor]}, not the blue chosen"
}

# After a Normal game's hit, Hard and Lilac (Hard): the dot is lilac and a hit scores other than
# the Normal hit's 10.
case_hard_lilac() {
  start_game
  start_round_one
  local zero=${facts[score]} dot=${facts[dot]} label=${facts[label]}
  click_at "${dot%,*}" "${dot#*,}"
  wait_until 5 round_moved_on "$label" || fail "a click on the dot at $dot did not end round 1"
  local normal_hit=${facts[score]}
  xdotool key ctrl+n
  wait_for_screen gameover 5 || fail "Ctrl+N during a game did not end it"
  press_end
  wait_for_screen welcome 5 || fail "End on the game-over screen did not show the welcome screen"
  choose_from_menu 2 1
  choose_from_menu 1 2
  press_end
  wait_for_screen round 10 || fail "the End key did not start a Hard game"
  [[ ${facts[dotcolor]} == ff54ff ]] || fail "the dot is ${facts[dotcolor]}, not the lilac chosen"
  dot=${facts[dot]} label=${facts[label]}
  click_at "${dot%,*}" "${dot#*,}"
  wait_until 5 round_moved_on "$label" || fail "a click on the lilac dot at $dot did not end round 1"
  [[ ${facts[score]} != "$zero" && ${facts[score]} != "$normal_hit" ]] || fail "a Hard hit shows the score of a Normal one"
}

# Game Difficulty opened with the mouse: on the welcome screen Hard is available; during a game
# both items are grayed, and closing the menu with Esc lets the game go on, its rounds timing out.
case_menu_over_game() {
  start_game
  wait_for_welcome
  open_menu 2
  (($("$E2E_PROBE" dark $popup_rect) > 0)) || fail "no item of Game Difficulty is available on the welcome screen"
  xdotool key Escape
  wait_until 5 popup_gone || fail "Esc did not close the menu"
  xdotool key Escape  # the menu bar's title is still selected: a second Esc leaves the menu bar
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
  local label=${facts[label]}
  open_menu 2
  (($("$E2E_PROBE" dark $popup_rect) == 0)) || fail "an item of Game Difficulty is available during a game"
  xdotool key Escape
  wait_until 5 popup_gone || fail "Esc did not close the menu"
  wait_until 8 round_moved_on "$label" || fail "the round did not time out after the menu closed"
  [[ ${facts[screen]} == round ]] || fail "closing the menu ended the game: ${facts[screen]}"
}

# Blue (Normal) chosen during a game: the game goes on, the next round's dot is blue, and the game
# is recorded with a blue swatch.
case_color_during_game() {
  start_game
  start_round_one
  choose_from_menu 1 1
  look
  [[ ${facts[screen]} == round ]] || fail "choosing a colour ended the game: ${facts[screen]}"
  local label=${facts[label]}
  miss_point
  click_at "$miss_x" "$miss_y"
  wait_until 5 round_moved_on "$label" || fail "a miss did not end the round"
  wait_for_screen round 5 || fail "no round screen after the miss"
  [[ ${facts[dotcolor]} == 0000ff ]] || fail "the next round's dot is ${facts[dotcolor]}, not blue"
  xdotool key ctrl+n
  wait_for_screen gameover 5 || fail "Ctrl+N during a game did not end it"
  [[ ${facts[swatch]} == 0000ff ]] || fail "the game's swatch is ${facts[swatch]}, not blue"
}

# Minimised by the window system during a game and restored: the view is painted again, which
# ends the game, and the frame is maximised again.
case_minimise() {
  start_game
  start_round_one
  xdotool windowminimize --sync "$window"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowmap --sync "$window"
  wait_for_screen gameover 5 || fail "a minimise and restore did not repaint the view"
}

# A menu opened from the keyboard (Alt+F) closes when the window is minimised; restored, the window
# takes the End key again, even after Escape presses for the menu that is gone.
case_minimise_from_menu() {
  start_game
  wait_for_welcome
  xdotool key alt+f
  wait_until 5 popup_shown || fail "Alt+F opened no menu"
  xdotool windowminimize --sync "$window"
  wait_until 5 popup_gone || fail "the menu stayed open while the window was minimised"
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowmap --sync "$window"
  xdotool key Escape
  xdotool key Escape
  xdotool key End
  # The restore's late repaint may end the game it started at once: either screen answers End.
  game_started() { look; [[ ${facts[screen]} == round || ${facts[screen]} == gameover ]]; }
  wait_until 5 game_started || fail "after a minimise from an open menu, End did not start a game"
}

# The About box opened with Alt, H, A during a game: a round times out behind it; Enter closes it,
# and the view's repaint ends the game.
case_about_during_game() {
  start_game
  start_round_one
  local label=${facts[label]} about
  xdotool key alt
  xdotool key h
  wait_until 5 popup_shown || fail "Alt, H opened no menu"
  xdotool key a
  about_shown() { about=$(xdotool search --onlyvisible --name '^About Quickspy$' 2>/dev/null | head -n1); [[ -n $about ]]; }
  wait_until 5 about_shown || fail "Alt, H, A opened no About box"
  wait_until 8 round_moved_on "$label" || fail "no round timed out behind the About box"
  xdotool key Return
  about_gone() { ! about_shown; }
  wait_until 5 about_gone || fail "Enter did not close the About box"
  # The box was our own dialog, not a menu: uncovering the view repaints it, which ends the game.
  wait_for_screen gameover 5 || fail "closing the About box did not repaint the view"
}

# File > Exit ends the program with status 0, and the profile holds the file it was started with.
case_exit() {
  local file=$E2E_DIR/home/scores.txt status=0
  local profile
  profile=$(profile_file)
  : >"$file"
  start_game "$file"
  wait_for_welcome
  open_menu 0
  xdotool key x
  wait "$game_pid" || status=$?
  ((status == 0)) || fail "File > Exit ended the game with status $status"
  grep -qF "File1=$file" "$profile" || fail "the profile does not hold the recent file: $(cat "$profile" 2>&1)"
}

# The game-over screen of a Normal game in red that scored nothing: the first past-score row holds
# one narrow figure and its swatch is red.
expect_zero_first_in_the_list() {
  [[ ${facts[swatch]} == ff0000 ]] || fail "the first row's swatch is ${facts[swatch]}, not red"
  ((facts[rowtext] > 0)) || fail "the first past-score row holds no text"
  ((facts[rowtext] < facts[rowheight])) ||
    fail "the first past-score row is ${facts[rowtext]} pixels wide: more than the one figure of 0"
  ((facts[notice] > 0)) || fail "the print notice is not shown"
}

[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
start_x_session
"case_$case_name"
echo "passed: $case_name"
