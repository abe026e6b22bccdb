#!/usr/bin/env bash
# The options the program answers itself: options.sh GAME RELEASE MANUAL_PAGE. They are answered
# on standard output, with nothing on standard error and exit 0, before any display is looked for (so
# every case runs without one); anything else still goes to the framework, which then looks for a
# display. The help gives every option that works one line, and the manual page an entry.
set -euo pipefail
game=$1
release=$2
manual=$3
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the game with the arguments and no environment; sets out, err and code.
run() {
  local errfile
  errfile=$(mktemp)
  code=0
  out=$(env -i "$game" "$@" 2>"$errfile") || code=$?
  err=$(<"$errfile")
  rm -f "$errfile"
}

# expect ANSWER ARGS...: ANSWER is help, version, or framework (not answered: the framework's
# start, which ends at once for want of a display).
expect() {
  local answer=$1
  shift
  run "$@"
  case $answer in
    help)
      [[ $code == 0 && -z $err && $out == "Usage: quickspy "* && $out == *"--version"* ]] ||
        fail "'$*' gave no help: exit $code, out '$out', err '$err'" ;;
    version)
      [[ $code == 0 && -z $err && ${out%%$'\n'*} == "quickspy $release" ]] ||
        fail "'$*' gave no version $release: exit $code, out '$out', err '$err'" ;;
    framework)
      [[ $code == 1 && -z $out && $err == *"needs a graphical desktop"* ]] ||
        fail "'$*' was not left to the framework: exit $code, out '$out', err '$err'" ;;
  esac
}

expect help --help
expect help -h
expect version --version
expect version -v
expect version some-file.txt --version  # wherever it stands
expect help --help --version            # the first one decides
expect framework ./--help               # a file of that name, named by a path
expect framework --helpme               # no prefix of an option is taken for it
expect framework -help                  # one dash: a framework flag, as before

# The help's options, one line each: the paragraph after the first blank line, the option and
# its arguments, two spaces or more, what it does.
options=("FILE" "/p FILE" "/pt FILE PRINTER DRIVER PORT" "--export-record FILE" "-h, --help" "-v, --version")
run --help
listed=$(awk -v RS= 'NR == 2' <<<"$out")
while IFS= read -r line; do
  [[ $line =~ ^"  "[^\ ].*[^\ ]"  "+[^\ ] ]] || fail "a help line that is not one option's: '$line'"
done <<<"$listed"
[[ $(sed -E 's/^  (.*[^ ])  +[^ ].*/\1/' <<<"$listed") == "$(printf '%s\n' "${options[@]}")" ]] ||
  fail "the help's options are not ${options[*]}: $listed"
# The manual page has an entry under OPTIONS for each, as man shows it: the option in lower case,
# alone on its line or followed by its text.
entries=$(groff -man -Tutf8 -P-cbou "$manual" 2>/dev/null | sed -n '/^OPTIONS/,/^[A-Z]/s/^       \([^ ]\)/\1/p')
for option in "${options[@]}"; do
  awk -v entry="${option,,}" '
    index($0, entry) == 1 && (length($0) == length(entry) || substr($0, length(entry) + 1, 2) == "  ") { found = 1 }
    END { exit !found }' <<<"$entries" || fail "the manual page has no entry for $option: $entries"
done

# An answer that cannot be written is a failure.
code=0
env -i "$game" --help >/dev/full 2>/dev/null || code=$?
[[ $code == 1 ]] || fail "--help into a full device answered exit $code"

((failures == 0)) || exit 1
echo "options: all answered as expected"
