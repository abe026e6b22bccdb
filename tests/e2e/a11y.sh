#!/usr/bin/env bash
# The real game as a screen reader finds it, through a private accessibility bus on a private X
# display:
#   a11y.sh CASE SCRATCH_DIR GAME PROBE
# with CASE one of: menus, screens.
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/a11y_session.sh"
trap 'exit 143' TERM INT

# The tree's line of the menu item named $1: its states and key binding as the fields 4 and 5.
menu_item_line() { grep -P "^\s*menu item\t\Q$1\E\t" <<<"$a11y_lines" | head -n1; }
item_field() { menu_item_line "$1" | cut -f "$2"; }

# The menu items are named as the player reads them, without the tab and shortcut the menu shows
# at its right edge, which is their key binding; the choice in force is checked, and unavailable.
case_menus() {
  start_game
  wait_for_welcome
  wait_for_a11y 10 $'^\\s*menu item\tExit\t' || fail "no Exit item on the accessibility bus: $a11y_lines"
  grep -q '\\t' <<<"$a11y_lines" && fail "a name holds a tab: $(grep '\\t' <<<"$a11y_lines")"
  local item
  for item in "Print..." "Print Preview" "Print Setup..." "Exit" "Red (Normal)" "About Quickspy..."; do
    [[ -n $(menu_item_line "$item") ]] || fail "no menu item named '$item': $a11y_lines"
  done
  [[ $(item_field "Print..." 5) == Ctrl+P ]] || fail "Print... is bound to '$(item_field "Print..." 5)', not Ctrl+P"
  [[ $(item_field "Exit" 5) == Alt+X ]] || fail "Exit is bound to '$(item_field "Exit" 5)', not Alt+X"
  # Blue (Normal) chosen from the menu: now it is the one in force.
  local chosen=Red other=Blue round
  for round in 1 2; do
    open_menu 1
    wait_for_a11y 5 "^\\s*menu item	$chosen \\(Normal\\)	.*checked" ||
      fail "$chosen (Normal) is not read as checked: $(menu_item_line "$chosen (Normal)")"
    [[ ,$(item_field "$chosen (Normal)" 4), != *,enabled,* ]] || fail "$chosen (Normal), in force, is available"
    [[ ,$(item_field "$other (Normal)" 4), != *,checked,* ]] || fail "$other (Normal) is read as checked"
    [[ ,$(item_field "Orange (Hard)" 4), != *,checked,* ]] || fail "Orange (Hard) is read as checked"
    xdotool key Escape
    wait_until 5 popup_gone || fail "Esc did not close the menu"
    xdotool key Escape
    ((round == 2)) || { choose_from_menu 1 1; chosen=Blue other=Red; }
  done
}

# The view says what its screen shows: the welcome text; "Round N, score S" for each round painted,
# announced as a change; on the game-over screen also the notices and the past scores, newest first.
# Three games: 30 (two hits), 0 and 10 (one hit), each ended by Ctrl+N.
case_screens() {
  start_game
  wait_for_welcome
  local welcome_start="Welcome to Quickspy. After you read this, press the End key to start playing."
  wait_for_a11y 10 $'^\\s*canvas\tWelcome to Quickspy\\.\t'"$welcome_start"$'.*eight rounds\\.\\)\t' ||
    fail "the view is not read as the welcome screen: $(grep -E '^\s*(canvas|filler)' <<<"$a11y_lines")"
  watch_a11y_changes "$E2E_DIR/changes"
  local game hits score
  for game in 30:2 0:0 10:1; do
    score=${game%:*} hits=${game#*:}
    if [[ $score != 30 ]]; then
      press_end
      wait_for_screen welcome 5 || fail "End on the game-over screen did not show the welcome screen"
    fi
    press_end
    wait_for_screen round 10 || fail "the End key did not start a game"
    hit_rounds "$hits"
    if ((score == 30)); then
      # Each round painted is read, and announced; round 3 before its five seconds run out.
      wait_for_a11y 4 $'^\\s*canvas\tRound 3, score 30\tRound 3, score 30\t' ||
        fail "round 3 is not read: $(grep -E '^\s*canvas' <<<"$a11y_lines")"
      local change
      for change in accessible-name accessible-description; do
        wait_until 5 grep -qxF "$change"$'\tcanvas\tRound 2, score 10' "$E2E_DIR/changes" ||
          fail "no $change change to round 2 was announced: $(cat "$E2E_DIR/changes")"
      done
    fi
    xdotool key ctrl+n
    wait_for_screen gameover 5 || fail "Ctrl+N during a game did not end it"
  done
  local notices='\\nTo play again, press the End key\\nPast Scores\\n10\\n0\\n30\\nTo print past scores, press the Ctrl and P keys'
  wait_for_a11y 5 $'^\\s*canvas\tRound [23], score 10\tRound [23], score 10'"$notices"$'\t' ||
    fail "the game-over screen is not read: $(grep -E '^\s*canvas' <<<"$a11y_lines")"
}

# From a round: $1 clicks on the dot, each moving the round on.
hit_rounds() {
  local hit dot label
  for ((hit = 0; hit < $1; ++hit)); do
    wait_for_screen round 5 || fail "no round screen with its dot after $hit hits"
    dot=${facts[dot]} label=${facts[label]}
    click_at "${dot%,*}" "${dot#*,}"
    wait_until 5 round_moved_on "$label" || fail "the round did not move on after a click on the dot at $dot"
  done
}

start_x_session
start_a11y_bus
[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
"case_$case_name"
echo "passed: $case_name"
