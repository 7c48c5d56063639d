#!/usr/bin/env bash
# Start-up benchmark: the real program against its anchor, a bare frameless
# Qt window showing one JPEG (bench/bare_window), started alternately RUNS
# times each under Xvfb (1024 x 768).  Each start is timed from the launch
# until a pixel in the middle of the screen changes (the window is mapped and
# its first frame painted); the peak memory is read 1.5 s later.  A private
# PulseAudio with a null sink runs, so the game's greeting and its connection
# to the sound server are part of its figures (SOUND=0: no sound server).
#   bench/startup.sh BUILD_DIR [RUNS]
here=$(dirname "$0")
source "$here/lib.bash"
build=${1:-build}
runs=${2:-15}
probe="$build/bench/visible_probe"
bench_start_x
if [ "${SOUND:-1}" = 1 ]; then bench_start_pulse suspend 5; else
  export XDG_RUNTIME_DIR="$BENCH_TMP/silent" HOME="$BENCH_TMP/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"; chmod 700 "$XDG_RUNTIME_DIR"
  export PULSE_CLIENTCONFIG="$BENCH_TMP/client.conf"; printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
fi
for i in $(seq "$runs"); do
  g=$("$probe" 512 384 "$build/src/tiribambo")
  sleep 0.3
  b=$("$probe" 512 384 "$build/bench/bare_window")
  sleep 0.3
  echo "$g" >>"$BENCH_TMP/game.txt"
  echo "$b" >>"$BENCH_TMP/bare.txt"
  gv=${g#visible_ms=}; gv=${gv%% *}; bv=${b#visible_ms=}; bv=${bv%% *}
  echo "run $i: game ${gv} ms, bare window ${bv} ms, ratio=$(python3 -c "print(f'{$gv / $bv:.2f}')")" | tee -a "$BENCH_TMP/ratio.txt"
done
echo "game (tiribambo):"; bench_stats "$BENCH_TMP/game.txt" visible_ms peak_kb
echo "anchor (bare_window):"; bench_stats "$BENCH_TMP/bare.txt" visible_ms peak_kb
echo "game / anchor, run by run:"; bench_stats "$BENCH_TMP/ratio.txt" ratio
