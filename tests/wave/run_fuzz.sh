#!/bin/sh
# Runs the clip reader's fuzzer a bounded number of times: run_fuzz.sh FUZZER WORKDIR SEEDDIR...
# The seed folders are only read; new inputs and any crash land in a fresh WORKDIR.
set -eu
fuzzer=$1
work=$2
shift 2
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
exec "$fuzzer" -runs=200000 -max_len=65536 -artifact_prefix="$work/artifacts/" "$work/corpus" "$@"
