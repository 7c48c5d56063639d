#!/usr/bin/env bash
# "cmake --install" puts the game, its desktop entry and its icons where a
# desktop finds them, and the installed game starts, shows its window and
# closes with "X".
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
build=$(cd "$(dirname "$GAME_BIN")/.." && pwd)
prefix="$E2E_DIR/prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_DIR/install.log" 2>&1 || { cat "$E2E_DIR/install.log"; fail "install"; e2e_finish; }
for f in bin/tiribambo share/applications/tiribambo.desktop \
         share/icons/hicolor/16x16/apps/tiribambo.png share/icons/hicolor/32x32/apps/tiribambo.png; do
  [ -s "$prefix/$f" ] && ok "installs $f" || fail "missing $f"
done
[ -x "$prefix/bin/tiribambo" ] && ok "the game is executable" || fail "not executable"
entry="$prefix/share/applications/tiribambo.desktop"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry" 2>&1) && ok "desktop entry is valid" || fail "desktop entry: $out"
fi
grep -qx 'Exec=tiribambo' "$entry" && grep -qx 'Icon=tiribambo' "$entry" && ok "entry starts the game with its icon" \
  || fail "entry's Exec or Icon"
identify -format '%wx%h\n' "$prefix/share/icons/hicolor/32x32/apps/tiribambo.png" | grep -qx 32x32 \
  && ok "32x32 icon is 32x32" || fail "icon size"

# The installed program runs from its own folder.
e2e_start_x
e2e_no_pulse
GAME="$prefix/bin/tiribambo"
e2e_start_game
e2e_wait_window >/dev/null && ok "installed game opens its window" || fail "no window"
sleep 0.5
read -r x y < <(px 11370 180)
xdotool mousemove "$x" "$y" click 1
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends it" || fail "exit status $st"
e2e_finish
