#!/usr/bin/env bash
# Click-to-screen latency of the real game, beside the floor of a trivial client that puts one
# full frame per input; prints figures and asserts none (not part of the test run):
#   bash bench/latency/run.sh OUT_DIR GAME [GAMES] [FLOOR_INPUTS]
# e.g. bash bench/latency/run.sh /tmp/latency build/release/app/quickspy 50
# On each screen of SCREENS (default "1920x1080 3840x2160 3840x2160@2": device size, and after an
# @ the whole-number scale the game is told, QT_SCALE_FACTOR), each on a private Xvfb display with
# openbox, it presses a key FLOOR_INPUTS times (300) in the floor client and plays GAMES games (50
# by default, 17 timed inputs each); with GAMES_BESIDE="OTHER_GAME ..." each of those plays the
# same games on the same display right after, so that builds compare in one window of time. Each
# sample goes to OUT_DIR/SCREEN/samples.csv (samples-N.csv for the Nth game beside). The game
# starts as the end-to-end tests start it: xcb, no sound server, a fresh HOME. CPUS="X GAME
# PROBE" (default "10 11-14 9") puts Xvfb and openbox, the game (a core list) and the probe on
# those cores. The figures come from a shared machine: run it more than once and read them as noisy.
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
game=$(realpath "$2")
games=${3:-50}
floor_inputs=${4:-300}
read -r cpu_x cpu_game cpu_probe <<<"${CPUS:-10 11-14 9}"
here=$(cd "$(dirname "$0")" && pwd)

bash "$here/../../tools/install-deps.sh" latency
probe=$out/probe  # built into OUT_DIR, not beside the sources
floor=$out/floor_client
gcc -O2 -Wall -Wextra -o "$probe" "$here/probe.c" -lX11 -lXtst -lXdamage -lXext
gcc -O2 -Wall -Wextra -o "$floor" "$here/floor_client.c" -lX11 -lXext

pids=()
stop_all() {
  local k
  for ((k = ${#pids[@]} - 1; k >= 0; k--)); do kill "${pids[k]}" 2>/dev/null || true; done
  for k in "${pids[@]}"; do wait "$k" 2>/dev/null || true; done
  pids=()
}
trap stop_all EXIT
trap 'exit 143' TERM INT

# Runs "$@" every tenth of a second until it succeeds, for at most $1 seconds.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

measure() {
  local screen=$1 size=${1%@*} scale=1 dir=$out/$1
  [[ $screen == *@* ]] && scale=${screen#*@}
  mkdir -p "$dir/home"
  chmod 700 "$dir/home"
  rm -f "$dir/display"
  # Xvfb picks a free display number itself, so parallel runs never collide.
  taskset -c "$cpu_x" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  pids+=($!)
  wait_until 20 test -s "$dir/display" || { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$dir/display")
  export HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_RUNTIME_DIR=$dir/home
  export PULSE_SERVER=unix:$dir/no-sound-server QS_GAME_CPUS=$cpu_game QS_SCALE=$scale
  taskset -c "$cpu_x" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  pids+=($!)
  wait_until 20 window_manager_runs || { echo "openbox did not start" >&2; exit 1; }

  echo "== $size at scale $scale (Xvfb and openbox on core $cpu_x, the program on $cpu_game, the probe on $cpu_probe)"
  echo "-- floor: a trivial client writing and putting one full frame per input"
  taskset -c "$cpu_probe" "$probe" raw "$floor_inputs" "$floor" frame
  echo "-- the game: $game"
  QT_SCALE_FACTOR=$scale taskset -c "$cpu_probe" "$probe" play "$game" "$games" "$dir/samples.csv"
  local k=0 other
  for other in ${GAMES_BESIDE:-}; do
    k=$((k + 1))
    echo "-- beside it: $other"
    QT_SCALE_FACTOR=$scale taskset -c "$cpu_probe" "$probe" play "$(realpath "$other")" "$games" "$dir/samples-$k.csv"
  done
  stop_all
}

for screen in ${SCREENS:-1920x1080 3840x2160 3840x2160@2}; do measure "$screen"; done
