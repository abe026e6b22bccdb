#!/usr/bin/env bash
# The real game while its sound server stops answering (SIGSTOP): every click and key is still
# answered at once, the game can be closed, and once the server goes on the cues are heard again:
#   sound_stops.sh SCRATCH_DIR GAME PROBE SOUND_SHAPE SOUND_SERVER_SCRIPT
# The server stops for a minute each time, twice its clients' 30 s request timeout, after which
# the audio service never answers the stream it was opening: first mid-game, then before a new
# game's first cue.
E2E_DIR=$1
E2E_GAME=$2
E2E_PROBE=$3
sound_shape=$4
sound_server_script=$5
source "$(dirname "$0")/x_session.sh"
trap 'exit 143' TERM INT

readonly stop_for=60
readonly answer_within=3  # seconds a frozen game would exceed by far

sound_dir=$E2E_DIR/sound
export PULSE_SERVER=unix:$sound_dir/native PULSE_COOKIE=$sound_dir/cookie
game_sound_server=$PULSE_SERVER

# The server goes on before it is stopped, or it would never see the signal.
stop_extras() {
  [[ -n ${sound_pid:-} ]] && kill -CONT "$sound_pid" 2>/dev/null
  bash "$sound_server_script" stop "$sound_dir"
}

stop_sound() { kill -STOP "$sound_pid"; }
go_on_sound() { kill -CONT "$sound_pid"; }

# Plays inputs for $1 seconds, each answered at once.
play_for() {
  local until=$((SECONDS + $1)) inputs=0
  while ((SECONDS < until)); do
    answer_one_input "$answer_within"
    inputs=$((inputs + 1))
  done
  echo "$inputs inputs answered in $1 s"
}

# Records the null sink's monitor into $1.raw while the game plays misses for a few seconds; some
# cue must be heard ($2 says when, for the failure).
expect_cues_heard() {
  local recording=$E2E_DIR/$1.raw
  parec -d quickspy_null.monitor --raw --format=s16le --rate=44100 --channels=1 --latency-msec=20 \
    >"$recording" &
  local recorder=$!
  sleep 0.5
  play_for 4 >/dev/null
  sleep 0.5
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  "$sound_shape" "$recording" || fail "no cue was heard $2"
}

start_x_session
bash "$sound_server_script" start "$sound_dir" || fail "the sound server did not start"
sound_pid=$(cat "$sound_dir/runtime/pid")

start_game
start_round_one
answer_one_input "$answer_within"  # a cue while the server answers: the game is connected to it
stop_sound
play_for "$stop_for"
go_on_sound
expect_cues_heard resumed "after the server went on again"

stop_sound
expect_close_ends_game "while the server is stopped"
start_game
start_round_one
play_for "$stop_for"
go_on_sound
expect_cues_heard first-cue-stopped "when the server was stopped before the first cue"
expect_close_ends_game "after the server went on"
echo "passed: sound_stops"
