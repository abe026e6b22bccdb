#!/usr/bin/env bash
# The options the program answers itself: options.sh GAME RELEASE. They are answered on standard
# output, with nothing on standard error and exit 0, before any display is looked for (so every case
# runs without one); anything else still goes to the framework, which then looks for a display.
set -euo pipefail
game=$1
release=$2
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

# An answer that cannot be written is a failure.
code=0
env -i "$game" --help >/dev/full 2>/dev/null || code=$?
[[ $code == 1 ]] || fail "--help into a full device answered exit $code"

((failures == 0)) || exit 1
echo "options: all answered as expected"
