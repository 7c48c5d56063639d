#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given needs:
#   build  - to build and run the game
#   test   - to run every test (the end-to-end tests need an X server and a sound server)
#   tools  - to regenerate the pictures and sounds
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev
       fonts-comic-neue fonts-dejavu-core fonts-liberation2 fonts-urw-base35)
test=(libgtest-dev desktop-file-utils libx11-dev libxtst-dev libpulse-dev xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils sox procps imagemagick python3
      tesseract-ocr tesseract-ocr-por)
tools=(qt6-svg-dev espeak-ng sox imagemagick librsvg2-bin)

wanted=()
for need in "$@"; do
  case "$need" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${build[@]}" "${test[@]}") ;;
    tools) wanted+=("${build[@]}" "${tools[@]}") ;;
    *) echo "unknown need: $need" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
