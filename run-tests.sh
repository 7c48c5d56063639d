#!/usr/bin/env bash
# Installs what is missing, builds the game and runs every test: the unit and
# behaviour tests, the same again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, and the end-to-end tests of
# the real program under Xvfb with a PulseAudio sink.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh test
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTIRI_SANITIZE=ON -DTIRI_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"

status=0
ctest --test-dir build --output-on-failure -j "$jobs" || status=1
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE e2e || status=1
exit $status
