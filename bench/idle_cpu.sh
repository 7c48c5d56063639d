#!/usr/bin/env bash
# Idle cost on the menu: the real program against its anchor (bench/bare_window,
# a frameless window showing one JPEG), started alternately RUNS times each
# under Xvfb with a private PulseAudio whose null sink suspends after 5 s of
# idling (module-suspend-on-idle, as desktops load it).  Each start is left
# SETTLE_MS after its first frame (the game's greeting plays and its entry
# screen gives way to the menu), then idles for 30 s, over which the probe
# reads the CPU time and the wake-ups (times a thread was put on a CPU) of
# the program and of the sound server, and at the end the sink's state.
#   bench/idle_cpu.sh BUILD_DIR [RUNS] [SECONDS] [SETTLE_MS]
here=$(dirname "$0")
source "$here/lib.bash"
build=${1:-build}
runs=${2:-5}
seconds=${3:-30}
settle=${4:-6000}
probe="$build/bench/visible_probe"
bench_start_x
bench_start_pulse suspend 5
state="pactl list short sinks | awk '\$2 == \"bench\" { print \$NF }'"
measure() {
  "$probe" --settle "$settle" --idle "$seconds" --server "$PULSE_PID" --then "$state" 512 384 "$@"
}
for i in $(seq "$runs"); do
  g=$(measure "$build/src/tiribambo"); echo "game   $i: $g"; echo "$g" >>"$BENCH_TMP/game.txt"
  sleep 1
  b=$(measure "$build/bench/bare_window"); echo "anchor $i: $b"; echo "$b" >>"$BENCH_TMP/bare.txt"
  sleep 1
done
python3 - "$BENCH_TMP/game.txt" "$BENCH_TMP/bare.txt" "$seconds" <<'PY'
import statistics, sys
def rows(path):
    return [dict(kv.split('=', 1) for kv in l.split()) for l in open(path) if 'cpu_ms=' in l]
secs = float(sys.argv[3])
for name, path in (("game (tiribambo)", sys.argv[1]), ("anchor (bare_window)", sys.argv[2])):
    r = rows(path)
    print(f"{name}, {secs:.0f} s idle:")
    for label, f in (("program CPU ms", lambda x: float(x['cpu_ms'])),
                     ("sound server CPU ms", lambda x: float(x['server_ms'])),
                     ("together CPU ms", lambda x: float(x['cpu_ms']) + float(x['server_ms'])),
                     ("program wake-ups/s", lambda x: float(x['runs']) / secs),
                     ("server wake-ups/s", lambda x: float(x['server_runs']) / secs)):
        v = [f(x) for x in r]
        print(f"  {label}: min {min(v):.1f}, median {statistics.median(v):.1f}, max {max(v):.1f}")
    print("  sink at the end: " + ", ".join(sorted(set(x.get('then', '?') for x in r))))
PY
