#!/usr/bin/env bash
# Prints as a player or a script would, on a private X display and a private print server whose
# default printer is a PDF queue:
#   print.sh CASE SCRATCH_DIR GAME PROBE PAGE_PROBE
# with CASE one of: command_line, ctrl_p, preview, no_server, server_stops.
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
E2E_PAGE_PROBE=$5
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/print_server.sh"
trap 'exit 143' TERM INT

# Runs the game with the arguments in the scratch folder, without sound, for at most run_limit
# seconds (60 unless set: a run that is to end by itself within a bound gets that bound); sets
# run_status (124 or 137 when it was stopped) and run_errors (its standard error).
run_game() {
  local status=0
  (cd "$E2E_DIR" && PULSE_SERVER=unix:$E2E_DIR/no-sound-server QT_QPA_PLATFORM=xcb timeout -k 5 "${run_limit:-60}" "$E2E_GAME" "$@") \
    >"$E2E_DIR/run.out" 2>"$E2E_DIR/run.err" || status=$?
  run_status=$status
  run_errors=$(cat "$E2E_DIR/run.err")
}

pages_of() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }

# Runs page_probe with the arguments on the first page of the PDF file $1, rasterised at 300
# dots per inch.
probe_page() {
  local pdf=$1
  shift
  rm -f "$E2E_DIR/page-1.png"
  pdftoppm -r 300 -f 1 -l 1 -png "$pdf" "$E2E_DIR/page" 2>"$E2E_DIR/pdftoppm.log" || fail "pdftoppm cannot read $pdf"
  local png
  png=$(ls "$E2E_DIR"/page-*.png | head -n1)
  page_verdict=$(QT_QPA_PLATFORM=offscreen "$E2E_PAGE_PROBE" "$1" "$png" "${@:2}" 2>&1) || return 1
}

# Waits for the game's visible window titled $1 and makes it the active one; sets dialog.
wait_for_dialog() {
  dialog=
  find_dialog() {
    dialog=$(xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null | head -n1)
    [[ -n $dialog ]]
  }
  wait_until 20 find_dialog "$1" || fail "no window titled '$1' came up"
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || xdotool windowfocus --sync "$dialog"
}

dialog_gone() { ! xdotool search --all --onlyvisible --pid "$game_pid" --name "^$1\$" >/dev/null 2>&1; }

# One game of fifteen misses, to its game-over screen.
play_to_game_over() {
  start_round_one
  play_fifteen_misses
}

press_ctrl_p() {
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || xdotool windowfocus --sync "$window"
  xdotool key ctrl+p
}

# -p prints one page on the default printer and -pt on the named one, each ending with status 0;
# a printer that is not there, or one that takes no jobs, ends with a reason and status 1.
case_command_line() {
  local file=$E2E_DIR/empty.qsp
  : >"$file"
  run_game -p "$file"
  ((run_status == 0)) || fail "-p ended with status $run_status: $run_errors"
  wait_for_printed 30 1 || fail "-p printed nothing: $(tail -n 5 "$print_log")"
  [[ $(pages_of "${print_files[0]}") == 1 ]] || fail "-p printed $(pages_of "${print_files[0]}") pages"
  probe_page "${print_files[0]}" blank || fail "the page of -p, with no game played, is not blank: $page_verdict"

  run_game -pt "$file" "$print_queue" driver port
  ((run_status == 0)) || fail "-pt to $print_queue ended with status $run_status: $run_errors"
  wait_for_printed 30 2 || fail "-pt to $print_queue printed nothing"

  run_game -pt "$file" no-such-printer driver port
  ((run_status != 0)) || fail "-pt to a printer that is not there ended with status 0"
  [[ $run_errors == *no-such-printer* ]] || fail "-pt to a printer that is not there said: '$run_errors'"

  cupsreject "$print_queue"
  run_game -p "$file"
  ((run_status != 0)) || fail "-p to a queue that takes no jobs ended with status 0"
  [[ $run_errors == *"not accepting jobs"* ]] || fail "-p to a queue that takes no jobs said: '$run_errors'"
  cupsaccept "$print_queue"
  wait_for_printed 5 2
  ((${#print_files[@]} == 2)) || fail "the failed runs printed: ${print_files[*]}"

  # A name that is not UTF-8 is the file's own bytes; a name holding markup is shown as it is in
  # the printing status window (an image tag naming a FIFO waited for a writer for ever).
  local odd=$'\xff\xfe.qsp' markup='<img src=pipe>.qsp'
  : >"$E2E_DIR/$odd"
  : >"$E2E_DIR/$markup"
  rm -f "$E2E_DIR/pipe"
  mkfifo "$E2E_DIR/pipe"
  run_limit=20 run_game -p "$odd"
  ((run_status == 0)) || fail "-p of a name that is not UTF-8 ended with status $run_status: $run_errors"
  run_limit=20 run_game -p "$markup"
  ((run_status == 0)) || fail "-p of a name holding markup ended with status $run_status: $run_errors"
  wait_for_printed 30 4 || fail "the odd names printed ${#print_files[@]} pages in all, not 4"

  # No printer at all, and no print server at all: -p never asks; it ends with the reason.
  lpadmin -x "$print_queue"
  run_limit=20 run_game -p "$file"
  ((run_status == 1)) || fail "-p with no printer ended with status $run_status (124: it waited): $run_errors"
  [[ $run_errors == *"no default printer"* ]] || fail "-p with no printer said: '$run_errors'"
  CUPS_SERVER=$E2E_DIR/no-print-server.sock run_limit=20 run_game -p "$file"
  ((run_status == 1)) || fail "-p with no print server ended with status $run_status: $run_errors"
  [[ $run_errors == *"no default printer"* ]] || fail "-p with no print server said: '$run_errors'"
  run_limit=20 run_game -p
  ((run_status == 1)) && [[ $run_errors == *"No file to print"* ]] || fail "-p with no file: status $run_status, '$run_errors'"
}

# After a game, Ctrl+P and the print dialog's default button print one page on the PDF queue, with
# the heading's and the row's ink inside their boxes; the game-over screen comes back.
case_ctrl_p() {
  start_game
  play_to_game_over
  press_ctrl_p
  wait_for_dialog Print
  xdotool key Return
  wait_for_printed 30 1 || fail "Ctrl+P printed nothing: $(tail -n 5 "$print_log")"
  [[ $(pages_of "${print_files[0]}") == 1 ]] || fail "Ctrl+P printed $(pages_of "${print_files[0]}") pages"
  probe_page "${print_files[0]}" page 300 1 || fail "the printed page: $page_verdict"
  wait_for_screen gameover 10 || fail "the game-over screen did not come back after printing"
}

# Print Preview from the File menu shows the same page in the window; Close brings the game-over
# screen back, and nothing was printed.
case_preview() {
  start_game
  play_to_game_over
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key alt+f
  wait_until 5 popup_shown || fail "Alt+F opened no menu"
  xdotool key v
  local shot=$E2E_DIR/preview.png verdict
  shows_the_page() {
    "$E2E_PROBE" save "$shot" &&
      verdict=$(QT_QPA_PLATFORM=offscreen "$E2E_PAGE_PROBE" preview "$shot" 1 $client 2>&1)
  }
  wait_until 10 shows_the_page || fail "the preview does not show the page: $verdict"
  xdotool key alt+c
  wait_for_screen gameover 10 || fail "Close did not bring the game-over screen back"
  wait_for_printed 2 1 && fail "the preview printed: ${print_files[*]}"
  true
}

# With no print server at all, Ctrl+P shows the print dialog; its Cancel prints nothing and the
# game-over screen comes back.
case_no_server() {
  stop_print_server
  export CUPS_SERVER=$E2E_DIR/no-print-server.sock
  start_game
  play_to_game_over
  press_ctrl_p
  wait_for_dialog Print
  xdotool key Escape
  wait_until 10 dialog_gone Print || fail "Cancel did not close the print dialog"
  wait_for_screen gameover 10 || fail "the game-over screen did not come back after Cancel"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  local written
  written=$(find "$E2E_DIR" -name '*.pdf' -newer "$E2E_DIR/game.log" 2>/dev/null)
  [[ -z $written ]] || fail "Cancel printed to a file: $written"
}

# A print server that stops answering (stopped by its process id) holds nothing up: -p ends with
# the reason and status 1, Ctrl+P tells so in a box while the game goes on, and SIGTERM, SIGINT,
# SIGHUP, File > Exit and the window manager's close each end the game while it waits, with the
# file it opened in the profile.
case_server_stops() {
  local file=$E2E_DIR/empty.qsp end document
  : >"$file"
  kill -STOP "$print_pid"
  run_limit=20 run_game -p "$file"
  ((run_status == 1)) || fail "-p with a stopped print server ended with status $run_status (124: it waited): $run_errors"
  [[ $run_errors == *"did not answer"* ]] || fail "-p with a stopped print server said: '$run_errors'"

  start_game "$file"
  play_to_game_over
  press_ctrl_p
  wait_for_dialog Quickspy
  xdotool key Return
  wait_until 10 dialog_gone Quickspy || fail "the box about the print server did not close"
  wait_for_screen gameover 10 || fail "the game-over screen did not come back"
  kill -TERM "$game_pid"
  wait_until 10 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "SIGTERM did not end the game after the box"

  for end in TERM INT HUP exit close; do
    document=$E2E_DIR/scores-$end.qsp
    : >"$document"
    start_game "$document"
    play_to_game_over
    press_ctrl_p
    sleep 1
    if [[ $end == exit ]]; then
      xdotool key alt+f
      wait_until 3 popup_shown || fail "Alt+F opened no menu while the game waited for the print server"
      xdotool key x
    elif [[ $end == close ]]; then
      xdotool key alt+F4  # the window manager's close
    else
      kill -s "$end" "$game_pid"
    fi
    # Within 3 s: the wait is cut, not waited out (its bound runs 4 s more).
    wait_until 3 eval '! kill -0 "$game_pid" 2>/dev/null' || fail "$end did not end the game while it waited for the print server"
    grep -qxF "File1=$document" "$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Quickspy.ini" ||
      fail "after $end the recent file is not in the profile: $(cat "$XDG_CONFIG_HOME"/*/Quickspy.ini 2>&1)"
  done
  kill -CONT "$print_pid"
}

[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
start_x_session
trap 'stop_print_server; stop_x_session' EXIT
start_print_server || fail "no print server"
"case_$case_name"
echo "passed: $case_name"
