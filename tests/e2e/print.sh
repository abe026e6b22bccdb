#!/usr/bin/env bash
# Prints as a player or a script would, on a private X display and a private print server whose
# default printer is a PDF queue:
#   print.sh CASE SCRATCH_DIR GAME PROBE PAGE_PROBE
# with CASE one of: command_line.
case_name=$1
E2E_DIR=$2
E2E_GAME=$3
E2E_PROBE=$4
E2E_PAGE_PROBE=$5
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/print_server.sh"
trap 'exit 143' TERM INT

# Runs the game with the arguments, without sound, for at most 60 seconds; sets run_status and
# run_errors (its standard error).
run_game() {
  local status=0
  PULSE_SERVER=unix:$E2E_DIR/no-sound-server QT_QPA_PLATFORM=xcb timeout 60 "$E2E_GAME" "$@" \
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
  pdftoppm -r 300 -f 1 -l 1 -png "$pdf" "$E2E_DIR/page" || fail "pdftoppm cannot read $pdf"
  local png
  png=$(ls "$E2E_DIR"/page-*.png | head -n1)
  page_verdict=$(QT_QPA_PLATFORM=offscreen "$E2E_PAGE_PROBE" "$1" "$png" "${@:2}" 2>&1) || return 1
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
}

[[ $(type -t "case_$case_name") == function ]] || { echo "unknown case: $case_name" >&2; exit 2; }
start_x_session
trap 'stop_print_server; stop_x_session' EXIT
start_print_server || fail "no print server"
"case_$case_name"
echo "passed: $case_name"
