#!/usr/bin/env bash
# Click-to-sink latency of the real program under Xvfb and a private
# PulseAudio with a null sink, each scenario with its anchor in the same run
# (bench/sound_latency: a bare client opening a stream for the same sound).
# The game is clicked through to the sounds board, then the frog is clicked
# RUNS times (SAPO, 0.3 s):
#   awake      the sink kept running (a 20 ms stream on it, as a desktop's
#              sounds would), each click 0.5 s after the last sound ended:
#              the game's output is still open;
#   minute     the same sink, each click after a minute of silence: the
#              game's output has closed its stream and sleeps;
#   suspended  no other stream and the sink suspending after 5 s of idling
#              (module-suspend-on-idle), each click after a minute of
#              silence: what the first sound costs a sleeping card;
#   greeting   the sink kept running, the game launched RUNS times: from the
#              launch until its greeting (ENTRADA) reaches the sink.
#   bench/sound_latency.sh BUILD_DIR [RUNS] [SILENCE_MS] [SCENARIOS...]
here=$(dirname "$0")
source "$here/lib.bash"
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
silence=${3:-60000}
shift $(( $# < 3 ? $# : 3 ))
scenarios=("$@")
[ ${#scenarios[@]} -eq 0 ] && scenarios=(greeting awake minute suspended)
probe="$build/bench/sound_latency"
[ -x "$probe" ] || { echo "$probe was not built (it needs the X11 test extension and libpulse headers)"; exit 1; }
sounds="$(cd "$here/.." && pwd)/assets/SOM"
wave="$sounds/SAPO.wav"
bench_start_x

start_game_on_the_board() {
  "$build/src/tiribambo" >/dev/null 2>&1 &
  GAME=$!
  BENCH_PIDS+=($GAME)
  local i
  for i in $(seq 100); do
    xdotool search --onlyvisible --name '^Tiribambo - Zimbaru$' >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 3.5                      # the entry screen gives way to the menu
  xdotool mousemove $(bench_px $((390 + 4320 + 1125)) $((350 + 4080 + 1125))) click 1   # the sounds board
  sleep 1
}

for s in "${scenarios[@]}"; do
  case "$s" in
    awake) bench_start_pulse keep-alive; gap=500 ;;
    minute) bench_start_pulse keep-alive; gap=$silence ;;
    suspended) bench_start_pulse suspend 5; gap=$silence ;;
    greeting)
      bench_start_pulse keep-alive
      echo "== greeting: $runs launches"
      "$probe" bench "$sounds/ENTRADA.wav" --launch "$runs" "$build/src/tiribambo"
      bench_stop_pulse
      continue ;;
    *) echo "unknown scenario $s"; exit 2 ;;
  esac
  echo "== $s: $runs clicks, each after $gap ms of silence"
  start_game_on_the_board
  "$probe" bench "$wave" $(bench_px $((390 + 9480 + 570)) $((350 + 5280 + 405))) "$runs" "$gap"
  kill "$GAME" 2>/dev/null || true
  wait "$GAME" 2>/dev/null || true
  bench_stop_pulse
done
