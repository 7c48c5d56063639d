# Shared by the end-to-end tests: a private X server and sound server for the
# real program, and small helpers to drive and watch it.
# Usage: source lib.bash; then e2e_start_x, e2e_start_pulse, ... ; cleanup is automatic.

set -euo pipefail

E2E_DIR=$(mktemp -d)
E2E_ASSETS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets" && pwd)"
E2E_PIDS=()
E2E_FAILED=0

e2e_cleanup() {
  local p
  for p in "${E2E_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  if [ -n "${PULSE_RUNTIME_PATH:-}" ]; then pulseaudio --kill 2>/dev/null || true; fi
  sleep 0.2
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*"; E2E_FAILED=1; }
ok() { echo "ok: $*"; }

# A virtual screen of 1024 x 768.
e2e_start_x() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    local i
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  done
  echo "no X server"; exit 1
}

# PulseAudio with one null sink, in a runtime folder of this test's own.
e2e_start_pulse() {
  export XDG_RUNTIME_DIR="$E2E_DIR/run"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  export HOME="$E2E_DIR/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
    --load="module-null-sink sink_name=e2e" --load="module-native-protocol-unix" \
    ${E2E_PULSE_EXTRA:-} --log-target="file:$E2E_DIR/pulse.log" >/dev/null 2>&1
  local i
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "no sound server"; exit 1; }
  # An idle null sink runs with seconds of latency: keep a silent low-latency
  # stream on it, as a desktop's sounds would.
  pacat -p --raw --latency-msec=20 </dev/zero &
  E2E_PIDS+=($!)
}

# No sound server at all: an empty runtime folder, nothing listening.
e2e_no_pulse() {
  export XDG_RUNTIME_DIR="$E2E_DIR/silent"
  export HOME="$E2E_DIR/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset PULSE_SERVER PULSE_RUNTIME_PATH
  export PULSE_CLIENTCONFIG="$E2E_DIR/client.conf"
  printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
}

# Records the sink's monitor into $E2E_DIR/sink.raw (mono s16le 44100).
e2e_record_start() {
  parec -d e2e.monitor --raw --format=s16le --channels=1 --rate=44100 >"$E2E_DIR/sink.raw" 2>/dev/null &
  E2E_REC=$!
  E2E_PIDS+=($E2E_REC)
}
e2e_record_stop() {
  kill "$E2E_REC" 2>/dev/null || true
  wait "$E2E_REC" 2>/dev/null || true
}
# The loudest sample recorded.
e2e_record_peak() {
  python3 - "$E2E_DIR/sink.raw" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
n = len(d) // 2
print(max((abs(v) for v in struct.unpack('<%dh' % n, d[:2 * n])), default=0))
PY
}

# Starts the program; its output goes to $E2E_DIR/out.log.
e2e_start_game() {
  # Always the X server started here, whatever platform the caller's session names.
  QT_QPA_PLATFORM=xcb "$GAME" >"$E2E_DIR/out.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=($GAME_PID)
}

# Waits until the game's window is mapped; prints its id.
e2e_wait_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tiribambo - Zimbaru$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits for the game to end; prints its exit status.
e2e_wait_exit() {
  local i
  for i in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then echo "still-running"; return; fi
  local st=0
  wait "$GAME_PID" || st=$?
  echo "$st"
}

# Screen pixel of a point given in twips inside picFundo, on the 1024 x 768
# screen, where the game places picFundo at 1805, 1205 twips.
px() { echo $(( (1805 + $1) / 15 )) $(( (1205 + $2) / 15 )); }

# Which activity backdrop the panel area of a screenshot shows: the name of
# the design picture nearest to it (by RMSE), among the six activities'.
e2e_panel_shown() {
  local shot=$1 best="" bestd=999999 name d crop="$E2E_DIR/panel-crop.png"
  convert "$shot" -crop 719x487+146+104 +repage "$crop"
  for name in picMosca picComosele picPeixe picQuem picSom picContar; do
    d=$({ compare -metric RMSE "$crop" "$E2E_ASSETS/design/$name.jpg" null: 2>&1 || true; } | awk '{print int($1)}')
    if [ "$d" -lt "$bestd" ]; then bestd=$d; best=$name; fi
  done
  echo "$best"
}

e2e_screenshot() { import -window root "$1" 2>/dev/null; }

e2e_finish() {
  if [ "$E2E_FAILED" -ne 0 ]; then
    echo "--- game output"; cat "$E2E_DIR/out.log" 2>/dev/null || true
    exit 1
  fi
  echo "all checks passed"
}
