#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash tools/deps.sh build
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTIRI_TESTS=OFF -DTIRI_BENCH=OFF >/dev/null
cmake --build build-play --target tiribambo
exec ./build-play/src/tiribambo
