#!/bin/sh
# Redraws every picture of the game into assets/ (and optionally a contact sheet).
#   tools/art/make-art.sh [--sheet contact.png] [--only menu,quiz,...]
# The build goes to build-art/ beside the sources unless ART_BUILD_DIR says otherwise.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${ART_BUILD_DIR:-$root/build-art}
cmake -S "$root" -B "$build" -G Ninja -DTIRI_TOOLS=ON -DTIRI_TESTS=OFF -DTIRI_BENCH=OFF >/dev/null
cmake --build "$build" --target tiri-art
exec "$build/tools/art/tiri-art" --src "$here/src" --out "$root/assets" "$@"
