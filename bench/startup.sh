#!/usr/bin/env bash
# Start-up benchmark: starts the real program several times under Xvfb
# (1024 x 768) and reports the median time from launch until its window is
# visible and painted, and its peak memory.
#   bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
probe="$build/bench/visible_probe"
game="$build/src/tiribambo"
tmp=$(mktemp -d)
n=$(( 150 + RANDOM % 50 ))
Xvfb ":$n" -screen 0 1024x768x24 -br -noreset -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null; rm -rf "$tmp"' EXIT
export DISPLAY=":$n"
for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export HOME="$tmp"
# With SOUND=1 a private PulseAudio with a null sink runs, so the greeting
# plays and the sound stream is part of the figures; without it the program
# only skips its greeting.
if [ "${SOUND:-0}" = 1 ]; then
  export XDG_RUNTIME_DIR="$tmp/run"; mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
    --load="module-null-sink sink_name=bench" --load="module-native-protocol-unix" >/dev/null 2>&1
  trap 'pulseaudio --kill 2>/dev/null; kill $xpid 2>/dev/null; rm -rf "$tmp"' EXIT
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi
for i in $(seq "$runs"); do
  "$probe" 512 384 1500 "$game" | tee -a "$tmp/runs.txt"
  sleep 0.3
done
python3 - "$tmp/runs.txt" <<'PY'
import statistics, sys
rows = [dict(kv.split('=') for kv in l.split()) for l in open(sys.argv[1]) if l.strip()]
ms = [float(r['visible_ms']) for r in rows]
kb = [int(r['peak_kb']) for r in rows]
print(f"runs={len(ms)} visible median={statistics.median(ms):.1f} ms (min {min(ms):.1f}, max {max(ms):.1f}); "
      f"peak memory median={statistics.median(kb)/1024:.1f} MB (max {max(kb)/1024:.1f} MB)")
PY
