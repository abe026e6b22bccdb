# The end-to-end tests' common steps, sourced by their scripts: a private X display with a window
# manager, the game started on it, and a player's eyes (screen_probe), keys and clicks (xdotool).
# The sourcing script sets E2E_DIR (its scratch folder), E2E_GAME and E2E_PROBE (the two programs).

set -euo pipefail

e2e_pids=()

fail() {
  echo "FAIL: $*" >&2
  [[ -z ${e2e_fail_note:-} ]] || echo "$e2e_fail_note" >&2
  if [[ -n ${DISPLAY:-} ]]; then
    "$E2E_PROBE" save "$E2E_DIR/failure.png" 2>/dev/null && echo "screenshot: $E2E_DIR/failure.png" >&2
    [[ -n ${client:-} ]] && echo "last look at $client: $("$E2E_PROBE" facts $client 2>/dev/null)" >&2
  fi
  exit 1
}

# Stops what the script started, newest first, each before the next: the game ends through its
# close path while its display is still there. Then any sanitizer report in the game's output
# fails the script.
stop_x_session() {
  local k pid
  if [[ $(type -t stop_extras) == function ]]; then stop_extras; fi
  for ((k = ${#e2e_pids[@]} - 1; k >= 0; k--)); do
    pid=${e2e_pids[k]}
    kill "$pid" 2>/dev/null || continue
    wait_until 10 eval '! kill -0 "$pid" 2>/dev/null' || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  e2e_pids=()
  if grep -qE "$sanitizer_report" "$E2E_DIR/game.log" 2>/dev/null; then
    echo "FAIL: a sanitizer report in the game's output:" >&2
    grep -m1 -A20 -E "$sanitizer_report" "$E2E_DIR/game.log" >&2
    exit 1
  fi
}
readonly sanitizer_report='ERROR: (Address|Leak)Sanitizer|runtime error:'


# Runs "$@" every tenth of a second until it succeeds; fails after $1 seconds.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Openbox names itself (_NET_SUPPORTING_WM_CHECK) before it has loaded its theme and can manage
# windows; the work area is set only once it can, and a window mapped before then stays unmanaged.
window_manager_manages() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = '
}

# Openbox reads the fonts through a font cache of its own in the scratch folder, so that it writes
# nothing of the machine's and starts as slowly as on a fresh machine.
write_font_config() {
  cat >"$E2E_DIR/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>/usr/share/fonts</dir><cachedir>$E2E_DIR/font-cache</cachedir></fontconfig>
CONF
  rm -rf "$E2E_DIR/font-cache"
}

# Xvfb on a display number it chooses itself (so parallel tests never collide) and openbox on it.
# Both are stopped when the script exits, whatever the outcome.
start_x_session() {
  rm -rf "$E2E_DIR/home"  # a fresh home each run: no profile of an earlier run answers for this one
  mkdir -p "$E2E_DIR/home"
  rm -f "$E2E_DIR/display" "$E2E_DIR/failure.png" "$E2E_DIR/game.log"
  trap stop_x_session EXIT
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$E2E_DIR/display" 2>"$E2E_DIR/xvfb.log" &
  e2e_pids+=($!)
  wait_until 20 test -s "$E2E_DIR/display" || fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
  export DISPLAY=:$(head -n1 "$E2E_DIR/display")
  export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/home/.config XDG_RUNTIME_DIR=$E2E_DIR/home
  chmod 700 "$E2E_DIR/home"
  write_font_config
  FONTCONFIG_FILE=$E2E_DIR/fonts.conf openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
  e2e_pids+=($!)
  wait_until 20 window_manager_manages || fail "openbox did not start: $(cat "$E2E_DIR/openbox.log")"
}

# Starts the game with the arguments given and waits for its main window; sets game_pid and
# window. It plays into the sound server named by game_sound_server, by default none (a server
# that is not there is silence), on the Qt platform in game_platform, by default xcb.
start_game() {
  PULSE_SERVER=${game_sound_server:-unix:$E2E_DIR/no-sound-server} QT_QPA_PLATFORM=${game_platform-xcb} "$E2E_GAME" "$@" \
    >>"$E2E_DIR/game.log" 2>&1 &
  game_pid=$!
  e2e_pids+=("$game_pid")
  window=
  find_window() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start; its output: $(cat "$E2E_DIR/game.log")"
    # The main window is the game's first window whose parent is not the game's: the menu bar and
    # the view have windows of their own inside it, with names of their own. (Their parent may be
    # missing from the search's list when the main window was mapped while the search ran.)
    local candidate parent
    for candidate in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
      parent=$(xwininfo -id "$candidate" -tree 2>/dev/null | awk '/Parent window id:/ { print $4 }')
      [[ -n $parent && $(xdotool getwindowpid "$((parent))" 2>/dev/null) != "$game_pid" ]] || continue
      window=$candidate
      return
    done
    return 1
  }
  wait_until 20 find_window || fail "the game showed no window; its output: $(cat "$E2E_DIR/game.log")"
  # A slow start (the sanitizer build) shows the window before the window manager has maximised
  # it; what is measured of it before then is gone a moment later.
  wait_until 20 window_maximised || fail "the game's window $window was never maximised: $(xprop -id "$window" WM_NAME _NET_WM_STATE)"
}

# The window is marked maximised and its frame has grown to the work area.
window_maximised() {
  local state wa_w wa_h left right top bottom
  state=$(xprop -id "$window" _NET_WM_STATE 2>/dev/null) || return 1
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] || return 1
  read -r _ _ _ _ wa_w wa_h _ < <(xprop -root _NET_WORKAREA | tr -d ',') || return 1
  read -r _ _ left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | tr -d ',') || return 1
  read_window_geometry
  ((win_w + left + right == wa_w && win_h + top + bottom == wa_h))
}

# The window's place on the screen, from the X server itself: sets win_x, win_y, win_w, win_h.
read_window_geometry() {
  local info
  info=$(xwininfo -id "$window") || fail "xwininfo knows no window $window"
  win_x=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  win_w=$(awk '/^ *Width:/ { print $2 }' <<<"$info")
  win_h=$(awk '/^ *Height:/ { print $2 }' <<<"$info")
}

# What the last looks saw: every key=value word of the probe, by its key (facts[screen], ...).
declare -A facts=()

# One look at the client area, into facts.
look() {
  local line word
  line=$("$E2E_PROBE" facts $client) || fail "screen_probe could not look at the screen"
  for word in $line; do facts[${word%%=*}]=${word#*=}; done
}

# Looks until the client area shows the given screen (welcome, round, gameover), a round screen
# with its dot drawn, for at most $2 seconds. The game-over notices are drawn over the field and
# may hide its dot.
screen_shows() {
  look
  [[ ${facts[screen]} == "$1" && ($1 != round || ${facts[dot]} != none) ]]
}
wait_for_screen() { wait_until "${2:-10}" screen_shows "$1"; }

# Waits for the welcome screen and measures the view's client area from its pink; sets client
# ("X Y W H" on the screen), client_x, client_y, client_w, client_h. The view fills the window's
# width and reaches its bottom: pink short of them is the view of an earlier size, not yet
# repainted after the window grew (a slow start), and is looked at again.
wait_for_welcome() {
  find_client() {
    read_window_geometry
    client=$("$E2E_PROBE" client "$win_x" "$win_y" "$win_w" "$win_h") || return 1
    read -r client_x client_y client_w client_h <<<"$client"
    ((client_x == win_x && client_w == win_w && client_y + client_h == win_y + win_h))
  }
  wait_until 20 find_client ||
    fail "no welcome pink filling the window at $win_x,$win_y ${win_w}x$win_h (last seen: ${client:-none})"
  wait_for_screen welcome 10 || fail "the client area $client does not show the welcome screen"
}

# Keys go to the focused window, as a player's do.
press_end() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  xdotool key End
}

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }

# The game under way: from the welcome screen, End and the first round.
start_round_one() {
  wait_for_welcome
  press_end
  wait_for_screen round 10 || fail "the End key did not start a game"
}

# Waits until the round label differs from $1 (the round moved on), or the game is over.
round_moved_on() { look; [[ ${facts[label]} != "$1" || ${facts[screen]} == gameover ]]; }

# A point in the field 20 pixels beside the dot, right of it unless that leaves the field.
miss_point() {
  local dot_x=${facts[dot]%,*} dot_y=${facts[dot]#*,}
  local field_right=$((client_x + (4 * client_w) / 5))
  miss_x=$((dot_x + 20))
  ((miss_x < field_right - 2)) || miss_x=$((dot_x - 20))
  miss_y=$dot_y
}

# From round 1: fifteen clicks beside the dot, each a miss that leaves the score alone and moves
# the round on; the fifteenth ends the game.
play_fifteen_misses() {
  local click score=${facts[score]} label
  for click in $(seq 15); do
    [[ ${facts[screen]} == round ]] || fail "the game ended after $((click - 1)) misses (did a round time out?)"
    [[ ${facts[score]} == "$score" ]] || fail "the score changed after $((click - 1)) misses"
    label=${facts[label]}
    miss_point
    click_at "$miss_x" "$miss_y"
    wait_until 5 round_moved_on "$label" || fail "miss $click at $miss_x,$miss_y did not end its round"
    ((click == 15)) || wait_for_screen round 5 || fail "no round screen after miss $click"
  done
  wait_for_screen gameover 5 || fail "fifteen misses did not end the game"
}

# The menu bar's titles, from the strip between the window's top and the client area; sets
# title_x (their centres, left to right) and title_y.
read_menu_titles() {
  read -r -a title_x < <("$E2E_PROBE" titles "$win_x" "$win_y" "$win_w" $((client_y - win_y)))
  title_y=$(((win_y + client_y) / 2))
  ((${#title_x[@]} == 5)) || fail "the menu bar shows ${#title_x[@]} titles, not five: ${title_x[*]}"
}

# A popup menu of the game is open: sets popup (its window) and popup_rect ("X Y W H").
popup_shown() {
  local candidate info
  popup=
  for candidate in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null); do
    # A popup menu bypasses the window manager; the main window and the view's window do not.
    xwininfo -id "$candidate" -all 2>/dev/null | grep -q 'Override Redirect State: yes' && popup=$candidate && break
  done
  [[ -n $popup ]] || return 1
  info=$(xwininfo -id "$popup") || return 1
  popup_rect="$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info") $(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")"
  popup_rect+=" $(awk '/^ *Width:/ { print $2 }' <<<"$info") $(awk '/^ *Height:/ { print $2 }' <<<"$info")"
}
popup_gone() { ! popup_shown; }

# Opens the menu of title $1 (0 File, 1 Dot Color, 2 Game Difficulty, 3 Statistics, 4 Help) with a click
# on it.
open_menu() {
  [[ -n ${title_x:-} ]] || read_menu_titles
  # Not waiting for the pointer to arrive: it may be on that title already, from the last time.
  xdotool mousemove "${title_x[$1]}" "$title_y" click 1
  # A focus change still on its way from the window manager (press_end activates the window)
  # closes a menu that has just opened, as it would a player's: then the player clicks again.
  wait_until 2 popup_shown && return
  xdotool click 1
  wait_until 5 popup_shown || fail "a click on menu title $1 at ${title_x[$1]},$title_y opened no menu"
}

# Opens the menu of title $1 and chooses its available item number $2 (1 the first) with the arrow
# keys and Enter, as a player at the keyboard would.
choose_from_menu() {
  local k
  open_menu "$1"
  for ((k = 0; k < $2; k++)); do xdotool key Down; done
  xdotool key Return
  wait_until 5 popup_gone || fail "the menu of title $1 did not close after choosing item $2"
}

# One input the game must answer within $1 seconds: a miss beside the dot on a round screen, End
# on the welcome and game-over screens.
answer_one_input() {
  local within=$1 label
  look
  case ${facts[screen]} in
    round)
      label=${facts[label]}
      miss_point
      click_at "$miss_x" "$miss_y"
      wait_until "$within" round_moved_on "$label" || fail "a click at $miss_x,$miss_y was not answered"
      ;;
    gameover)
      press_end
      wait_until "$within" screen_shows welcome || fail "End on the game-over screen was not answered"
      ;;
    welcome)
      press_end
      wait_until "$within" screen_shows round || fail "End on the welcome screen was not answered"
      ;;
    *) fail "the window shows none of the game's screens" ;;
  esac
}

# A close request of the window manager (Alt+F4) ends the game at once, with status 0.
expect_close_ends_game() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key alt+F4
  local deadline=$((SECONDS + 5))
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end within 5 s of a close request $1"
    sleep 0.1
  done
  local status=0
  wait "$game_pid" || status=$?
  ((status == 0)) || fail "the game ended with status $status after a close request $1"
}

# The round screen's field is, pixel for pixel but the dot's, the picture quickspy_field_image ($1)
# makes of its size for the seed the game took from the clock: one second of $2 to $3.
expect_field_of_seed() {
  local field_image=$1 seed least=-1 differing
  local field_w=$(((4 * client_w) / 5))
  xdotool mousemove --sync $((client_x + client_w - 2)) $((client_y + client_h - 2))  # the pointer off the field
  for ((seed = $2; seed <= $3; seed++)); do
    "$field_image" "$field_w" "$client_h" "$seed" >"$E2E_DIR/field-$seed.ppm" || fail "quickspy_field_image failed"
    differing=$("$E2E_PROBE" differs "$client_x" "$client_y" "$field_w" "$client_h" "$E2E_DIR/field-$seed.ppm") ||
      fail "screen_probe could not compare the field"
    ((least < 0 || differing < least)) && least=$differing
  done
  # Only the dot's few pixels may differ.
  ((least >= 0 && least <= 64)) || fail "the field differs from its seed's picture in $least pixels"
}
