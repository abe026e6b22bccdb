#!/usr/bin/env bash
# quickspy --export-record FILE, answered without a display on a private data folder:
# export_option.sh GAME WRITER. The record's CSV on standard output or in FILE with status 0;
# status 1 with the reason on standard error, and nothing changed, when it cannot be done.
set -euo pipefail
game=$1
writer=$2
failures=0
dir=$(mktemp -d "${TMPDIR:-/tmp}/quickspy-export-XXXXXX")
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

header='game,start_utc,end_utc,difficulty,colour,score,perfect,ending,round,outcome,reaction_ms,click_x,click_y,dot_x,dot_y,field_width,field_height'

# Runs the game with the arguments, no display and the data folder given; sets out, err and code.
run() {
  local data=$1
  shift
  code=0
  out=$(timeout 10 env -i XDG_DATA_HOME="$data" "$game" "$@" 2>"$dir/err") || code=$?
  err=$(<"$dir/err")
}

# A record never written: the header alone, and no record made by the export.
run "$dir/empty" --export-record -
[[ $code == 0 && -z $err && $out == "$header"$'\r' ]] || fail "no record: exit $code, out '$out', err '$err'"
[[ ! -e $dir/empty ]] || fail "the export of no record made $(ls -R "$dir/empty")"

# A record of one game: fifteen rows, the same on standard output and in a file.
mkdir -p "$dir/data/quickspy"
"$writer" probe "$dir/data/quickspy/record.sqlite" >/dev/null
run "$dir/data" --export-record -
rows=$(printf '%s\n' "$out" | wc -l)
[[ $code == 0 && -z $err && $rows == 16 && ${out%%$'\n'*} == "$header"$'\r' ]] ||
  fail "one game: exit $code, $rows lines, err '$err'"
[[ $(printf '%s\n' "$out" | sed -n 2p) == 1,*,normal,2,130,no,all-rounds,1,hit,312.3,101,199,102,198,480,361$'\r' ]] ||
  fail "the first round's row: $(printf '%s\n' "$out" | sed -n 2p)"
stdout=$out
run "$dir/data" --export-record="$dir/record.csv"
[[ $code == 0 && -z $err && -z $out && $(<"$dir/record.csv") == "$stdout" ]] ||
  fail "into a file: exit $code, out '$out', err '$err'"

# What cannot be done, each with its reason and the record as it was.
before=$(sha256sum <"$dir/data/quickspy/record.sqlite")
expect_refused() {
  local data=$1 reason=$2
  shift 2
  run "$data" "$@"
  [[ $code == 1 && -z $out && $err == "quickspy: "*"$reason"* ]] ||
    fail "'$*' was not refused with '$reason': exit $code, out '$out', err '$err'"
}
expect_refused "$dir/data" "needs a FILE" --export-record
expect_refused "$dir/data" "needs a FILE" --export-record=
expect_refused "$dir/data" "No space left on device" --export-record /dev/full
expect_refused "$dir/data" "No such file or directory" --export-record "$dir/missing/record.csv"
expect_refused "$dir/data" "is the record itself" --export-record "$dir/data/quickspy/record.sqlite"
[[ $(sha256sum <"$dir/data/quickspy/record.sqlite") == "$before" ]] || fail "a refused export changed the record"
mkdir -p "$dir/fifo/quickspy"
mkfifo "$dir/fifo/quickspy/record.sqlite"
expect_refused "$dir/fifo" "is not a regular file" --export-record -
[[ -p $dir/fifo/quickspy/record.sqlite ]] || fail "the FIFO in the record's place is gone"

((failures == 0)) || exit 1
echo "export: all answered as expected"
