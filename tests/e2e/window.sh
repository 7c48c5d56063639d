#!/usr/bin/env bash
# The real program under a virtual X server: full screen without a frame, the
# greeting reaches the sound card, "X" ends it with status 0; and with no
# sound server at all it starts silently and still closes.
GAME=$1
source "$(dirname "$0")/lib.bash"

e2e_start_x
e2e_start_pulse
e2e_record_start
sleep 0.3

e2e_start_game
win=$(e2e_wait_window) || { fail "no window"; e2e_finish; }
geom=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x","y","w","h}')
[ "$geom" = "0,0,1024,768" ] && ok "window fills the screen" || fail "window geometry $geom"
# The frameless window asks the window manager for no decorations.
hints=$(xprop -id "$win" _MOTIF_WM_HINTS 2>/dev/null || true)
echo "$hints" | grep -Eq '= 0x[0-9a-f]+, 0x[0-9a-f]+, 0x0\b' && ok "no frame" || fail "frame hints: $hints"
xprop -id "$win" WM_NAME | grep -q '"Tiribambo - Zimbaru"' && ok "caption" || fail "caption"

# The greeting plays at the start; the null sink's monitor hears it.
sleep 2.5
e2e_record_stop
peak=$(e2e_record_peak)
[ "$peak" -gt 2000 ] && ok "greeting reached the sound card (peak $peak)" || fail "no greeting at the sink (peak $peak)"

# "X", top right of the background box.
read -r x y < <(px 11370 180)
xdotool mousemove "$x" "$y" click 1
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program with status 0" || fail "exit status after X: $st"

# No sound server: the program starts without a word and still closes.
pulseaudio --kill 2>/dev/null || true
unset PULSE_RUNTIME_PATH
e2e_no_pulse
# ...and with no program to open web pages either: the maker's link does nothing.
real_path=$PATH
PATH=/nonexistent
e2e_start_game
PATH=$real_path
win=$(e2e_wait_window) && ok "starts without a sound server" || fail "no window without a sound server"
sleep 1
read -r x y < <(px 2600 7800)   # "Velutra Tecnologia"
xdotool mousemove "$x" "$y" click 1
sleep 1
kill -0 "$GAME_PID" 2>/dev/null && xdotool search --onlyvisible --name '^Tiribambo - Zimbaru$' >/dev/null \
  && ok "the maker's link without a browser changes nothing" || fail "the game is gone after the maker's link"
read -r x y < <(px 11370 180)
xdotool mousemove "$x" "$y" click 1
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "closes without a sound server" || fail "exit status without sound: $st"
[ ! -s "$E2E_DIR/out.log" ] && ok "nothing printed" || fail "printed: $(head -c 300 "$E2E_DIR/out.log")"

e2e_finish
