#!/usr/bin/env bash
# Starts or stops a private PulseAudio daemon for the audio tests: sound_server.sh start|stop DIR
# It reads no configuration of the user, keeps its runtime, state and socket in DIR, plays into a
# null sink "quickspy_null" (mono, 44.1 kHz) whose monitor the tests record, and never exits idle.
# Clients reach it with PULSE_SERVER=unix:DIR/native, and PULSE_COOKIE=DIR/cookie keeps them from
# writing a cookie into the user's home. It runs as root too, in user mode.
set -euo pipefail

action=$1
dir=$2
pidfile=$dir/runtime/pid

stop_server() {
  [[ -f $pidfile ]] || return 0
  local pid
  pid=$(cat "$pidfile")
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -f "$pidfile"
}

case $action in
  start)
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null && command -v parec >/dev/null || {
      echo "the audio tests need pulseaudio and pulseaudio-utils (pactl, parec)" >&2
      exit 1
    }
    stop_server
    rm -rf "$dir"
    mkdir -p "$dir/runtime" "$dir/state" "$dir/home"
    chmod 700 "$dir/runtime"
    env -u PULSE_SERVER HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_RUNTIME_DIR="$dir/runtime" \
      PULSE_RUNTIME_PATH="$dir/runtime" PULSE_STATE_PATH="$dir/state" \
      pulseaudio -n --daemonize=yes --use-pid-file=yes --exit-idle-time=-1 --realtime=no --high-priority=no \
      --disable-shm=yes --log-target="file:$dir/server.log" \
      -L "module-null-sink sink_name=quickspy_null rate=44100 channels=1 norewinds=1" \
      -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1"
    export PULSE_SERVER=unix:$dir/native PULSE_COOKIE=$dir/cookie
    for _ in $(seq 100); do
      if pactl info >/dev/null 2>&1; then
        pactl set-default-sink quickspy_null
        exit 0
      fi
      sleep 0.1
    done
    echo "the sound server did not answer; its log:" >&2
    cat "$dir/server.log" >&2 || true
    stop_server
    exit 1
    ;;
  stop)
    stop_server
    ;;
  *)
    echo "usage: sound_server.sh start|stop DIR" >&2
    exit 2
    ;;
esac
