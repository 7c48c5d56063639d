#!/usr/bin/env bash
# Sound latency benchmark under a private PulseAudio with a null sink and the
# suspend-on-idle module that desktops load:
#   fresh: starts 300 ms apart;   idle: each start after 10 s of silence.
#   bench/sound_latency.sh BUILD_DIR [RUNS_FRESH] [RUNS_IDLE]
set -euo pipefail
build=${1:-build}
fresh=${2:-30}
idle=${3:-6}
tmp=$(mktemp -d)
export XDG_RUNTIME_DIR="$tmp/run" HOME="$tmp/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
  --load="module-null-sink sink_name=bench" --load="module-native-protocol-unix" \
  --load="module-suspend-on-idle timeout=5" --log-target="file:$tmp/pulse.log" >/dev/null 2>&1
trap 'pulseaudio --kill 2>/dev/null; rm -rf "$tmp"' EXIT
for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
echo "== fresh sink, starts 300 ms apart"
"$build/bench/sound_latency" bench "$fresh" 300 
echo "== after 10 s of silence each (suspend-on-idle loaded)"
"$build/bench/sound_latency" bench "$idle" 10000 
