# Shared by the benchmark scripts: a private X server of 1024 x 768, a private
# PulseAudio with one null sink "bench", and the statistics.
# Usage: source lib.bash; bench_start_x; bench_start_pulse [options]; ...

set -euo pipefail

BENCH_TMP=$(mktemp -d)
BENCH_PIDS=()
BENCH_PULSE=0

bench_cleanup() {
  local p
  for p in "${BENCH_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  [ "$BENCH_PULSE" = 1 ] && pulseaudio --kill 2>/dev/null || true
  sleep 0.2
  rm -rf "$BENCH_TMP"
}
trap bench_cleanup EXIT

bench_start_x() {
  local n i
  for n in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -br -noreset -nolisten tcp >"$BENCH_TMP/xvfb.log" 2>&1 &
    BENCH_PIDS+=($!)
    export DISPLAY=":$n"
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  done
  echo "no X server" >&2; exit 1
}

# bench_start_pulse [suspend SECONDS] [keep-alive]
#   suspend: load module-suspend-on-idle with that timeout, as desktops do;
#   keep-alive: a silent 20 ms stream keeps the sink running at low latency
#   (an idle null sink otherwise works in blocks of about 2 s).
# Sets PULSE_PID.
bench_start_pulse() {
  local extra=() keep=0 i
  while [ $# -gt 0 ]; do
    case "$1" in
      suspend) extra+=(--load="module-suspend-on-idle timeout=$2"); shift 2 ;;
      keep-alive) keep=1; shift ;;
      *) echo "bench_start_pulse: $1?" >&2; exit 2 ;;
    esac
  done
  export XDG_RUNTIME_DIR="$BENCH_TMP/run"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  export HOME="$BENCH_TMP/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
    --load="module-null-sink sink_name=bench" --load="module-native-protocol-unix" \
    "${extra[@]}" --log-target="file:$BENCH_TMP/pulse.log" >/dev/null 2>&1
  BENCH_PULSE=1
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "no sound server" >&2; exit 1; }
  PULSE_PID=$(cat "$PULSE_RUNTIME_PATH/pid")
  if [ "$keep" = 1 ]; then
    pacat -p --raw --latency-msec=20 </dev/zero 2>/dev/null &
    BENCH_PIDS+=($!)
    # A sound started within the server's first second or two reaches the
    # sink almost a second late, whatever plays it: let it settle.
    sleep 3
  fi
}

bench_stop_pulse() {
  pulseaudio --kill 2>/dev/null || true
  BENCH_PULSE=0
  sleep 0.5
}

# The state of the sink "bench": RUNNING, IDLE or SUSPENDED.
bench_sink_state() { pactl list short sinks | awk '$2 == "bench" { print $NF }'; }

# Pixel of a point given in twips inside the game's background box, on the
# 1024 x 768 screen, where the game places that box at 1805, 1205 twips.
bench_px() { echo $(( (1805 + $1) / 15 )) $(( (1205 + $2) / 15 )); }

# bench_stats FILE KEY...: min, median and max of each key=value column.
bench_stats() {
  python3 - "$@" <<'PY'
import statistics, sys
path, keys = sys.argv[1], sys.argv[2:]
rows = [dict(kv.split('=', 1) for kv in l.split() if '=' in kv) for l in open(path) if '=' in l]
for k in keys:
    v = [float(r[k]) for r in rows if k in r]
    if v:
        d = 2 if max(v) < 10 else 1
        print(f"  {k}: min {min(v):.{d}f}, median {statistics.median(v):.{d}f}, max {max(v):.{d}f} (n={len(v)})")
PY
}
