#!/usr/bin/env bash
# The real program where a parent's machine lets it down: no sound server at
# all, a program folder it cannot write (the picture file goes to the user's
# cache folder), the window closed by the window manager while a sound plays,
# and SIGTERM (a session's logout) in the middle of a fish game.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets="$(cd "$(dirname "$0")/../../assets" && pwd)"

# A copy of the program of our own; the folders on the way to it can be
# read by anyone, so that the unprivileged user below can run it.
chmod 755 "$E2E_DIR"
mkdir -p "$E2E_DIR/bin"
cp "$GAME_BIN" "$E2E_DIR/bin/tiribambo"
chmod 755 "$E2E_DIR/bin" "$E2E_DIR/bin/tiribambo"
GAME="$E2E_DIR/bin/tiribambo"

panel() { px $(( 390 + $1 )) $(( 350 + $2 )); }
go() { xdotool mousemove "$@"; sleep 0.25; }
click() { xdotool mousemove "$@" click 1; sleep 0.4; }
voltar() { read -r vx vy < <(px 9460 7760); click "$vx" "$vy"; }
close_x() { read -r cx cy < <(px 11370 180); xdotool mousemove "$cx" "$cy" click 1; }
icons=("2085 2775" "5445 2430" "9045 3202" "1807 5700" "5445 5205" "8940 6030")
names=(mosca comosele peixe quem somanimal contar)
backdrops=(picMosca picComosele picPeixe picQuem picSom picContar)
open_icon() { local ix iy x y; read -r ix iy <<<"${icons[$1]}"; read -r x y < <(panel "$ix" "$iy"); click "$x" "$y"; sleep 0.4; }
# Nothing on the program's output: no sanitizer report, no Qt fatal, no abort.
quiet() {
  if [ -s "$E2E_DIR/out.log" ]; then fail "$1 printed: $(head -c 400 "$E2E_DIR/out.log")"; else ok "$1 printed nothing"; fi
}
# Waits up to 5 s for the game to end and sets $st to its exit status
# ("still-running" if it did not end).  Waited for in this shell, not in a
# command substitution's subshell, which cannot reap it.
wait_game() {
  local i
  for i in $(seq 100); do
    [ "$(ps -o stat= -p "$GAME_PID" 2>/dev/null | cut -c1)" = "" ] && break
    [ "$(ps -o stat= -p "$GAME_PID" 2>/dev/null | cut -c1)" = "Z" ] && break
    sleep 0.05
  done
  if ps -o stat= -p "$GAME_PID" 2>/dev/null | grep -qv '^Z'; then st=still-running; return; fi
  st=0
  wait "$GAME_PID" || st=$?
}
# Large yellow letters in the fly panel: the fly game's result.
yellow() { convert "$1" -crop 569x313+226+192 -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:int(mean*w*h)]' info:; }

e2e_start_x

# ---------------------------------------------------------------- no sound server
e2e_no_pulse
e2e_start_game
e2e_wait_window >/dev/null && ok "starts without a sound server" || { fail "no window without a sound server"; e2e_finish; }
sleep 3.6   # the entry screen gives way to the menu by itself
for i in 0 1 2 3 4 5; do
  open_icon "$i"
  e2e_screenshot "$E2E_DIR/silent$i.png"
  shown=$(e2e_panel_shown "$E2E_DIR/silent$i.png")
  [ "$shown" = "${backdrops[$i]}" ] && ok "silent: ${names[$i]} opens" || fail "silent: icon $i shows $shown"
  voltar
done
# The fly game, played to its end with the real pointer: every sound of it
# (buzz, slaps, applause) has nowhere to go.
open_icon 0
e2e_screenshot "$E2E_DIR/silentfly0.png"
before=$(yellow "$E2E_DIR/silentfly0.png")
ended=0
for pass in $(seq 12); do
  cmd=()
  for row in $(seq 184 7 590); do
    for col in $(seq 148 9 862); do cmd+=(mousemove "$col" "$row"); done
  done
  xdotool "${cmd[@]}"
  e2e_screenshot "$E2E_DIR/silentfly.png"
  now=$(yellow "$E2E_DIR/silentfly.png")
  if [ "$now" -gt $(( before + 3000 )) ]; then ended=$pass; break; fi
done
[ "$ended" -gt 0 ] && ok "silent: the fly game plays to its result (sweep $ended)" || fail "silent: the fly game did not end"
voltar
close_x
wait_game
[ "$st" = "0" ] && ok "silent: X ends it with 0" || fail "silent: exit status $st"
quiet "silent run"

# ---------------------------------------------------------------- program folder read-only
# As an unprivileged user (root writes anywhere), with a home of its own:
# the program's folder is root's, so the picture file goes to the user's
# cache folder and the highlight still changes the icon's picture.
nobody_home="$E2E_DIR/nobody"
mkdir -p "$nobody_home/run"
chown -R nobody:nogroup "$nobody_home"
chmod 700 "$nobody_home/run"
cache_gif="$nobody_home/.cache/tiribambo/tmp.gif"
setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env -u XDG_CACHE_HOME HOME="$nobody_home" XDG_RUNTIME_DIR="$nobody_home/run" PULSE_CLIENTCONFIG="$PULSE_CLIENTCONFIG" \
  DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$GAME" >"$E2E_DIR/out.log" 2>&1 &
GAME_PID=$!
E2E_PIDS+=($GAME_PID)
e2e_wait_window >/dev/null && ok "read-only: an unprivileged user's game opens" || { fail "read-only: no window"; e2e_finish; }
rm -f "$E2E_DIR/bin/tmp.gif"   # left by the run above, as root
setpriv --reuid=nobody --regid=nogroup --clear-groups touch "$E2E_DIR/bin/probe" 2>/dev/null \
  && fail "read-only: the program's folder is writable by the user" || ok "read-only: the user cannot write the program's folder"
sleep 3.6
read -r bx by < <(panel 3700 6900)   # menu background, between the icons
read -r sx sy < <(panel 5445 5205)   # icon 4, "somanimal"
# Its 150 x 150 pixels on the screen.
read -r ix0 iy0 < <(panel 4320 4080)
icon_shot() { e2e_screenshot "$E2E_DIR/ro.png"; convert "$E2E_DIR/ro.png" -crop "150x150+$ix0+$iy0" +repage "$1"; }
go "$bx" "$by"
icon_shot "$E2E_DIR/ro-plain.png"
go "$sx" "$sy"
icon_shot "$E2E_DIR/ro-lit.png"
cmp -s "$cache_gif" "$assets/MENU/SOMANIMALS.gif" && ok "read-only: the lit icon went through the cache folder" \
  || fail "read-only: $cache_gif is not the lit sounds icon"
[ ! -e "$E2E_DIR/bin/tmp.gif" ] && ok "read-only: nothing written beside the program" || fail "read-only: tmp.gif beside the program"
d=$({ compare -metric AE "$E2E_DIR/ro-plain.png" "$E2E_DIR/ro-lit.png" null: 2>&1 || true; } | awk '{print int($1)}')
[ "$d" -gt 500 ] && ok "read-only: the icon lights on the screen ($d pixels)" || fail "read-only: the icon did not change ($d)"
go "$bx" "$by"
icon_shot "$E2E_DIR/ro-back.png"
d=$({ compare -metric AE "$E2E_DIR/ro-plain.png" "$E2E_DIR/ro-back.png" null: 2>&1 || true; } | awk '{print int($1)}')
[ "$d" -lt 50 ] && cmp -s "$cache_gif" "$assets/MENU/SOMANIMAL.gif" && ok "read-only: the background puts it back" \
  || fail "read-only: not back to plain ($d pixels differ)"
close_x
wait_game
[ "$st" = "0" ] && ok "read-only: X ends it with 0" || fail "read-only: exit status $st"
quiet "read-only run"

# ---------------------------------------------------------------- closed by the window manager
# WM_DELETE_WINDOW, as a window manager sends it for the frame's close button
# or a desktop's logout, while the cow's call plays on the sound card.
cc -x c -o "$E2E_DIR/wm_delete" - -lX11 <<'C' || fail "cannot build the close request"
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    Display* d = XOpenDisplay(NULL);
    if (!d || argc < 2) return 2;
    Window w = strtoul(argv[1], NULL, 0);
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
C
e2e_start_pulse
e2e_start_game
win=$(e2e_wait_window) || { fail "no window with sound"; e2e_finish; }
xprop -id "$win" WM_PROTOCOLS | grep -q WM_DELETE_WINDOW && ok "the window takes the window manager's close" \
  || fail "WM_DELETE_WINDOW not among the window's protocols"
sleep 3.6
open_icon 4
read -r x y < <(panel 1972 4545)   # the cow's zone of the sounds board
e2e_record_start
sleep 0.2
click "$x" "$y"
"$E2E_DIR/wm_delete" "$win"
wait_game
e2e_record_stop
peak=$(e2e_record_peak)
[ "$peak" -gt 2000 ] && ok "the cow's call was playing (peak $peak)" || fail "no call at the sink (peak $peak)"
[ "$st" = "0" ] && ok "closed by the window manager mid-sound: status 0" || fail "close mid-sound: exit status $st"
quiet "close mid-sound"

# ---------------------------------------------------------------- SIGTERM in a fish game
# A logout's SIGTERM ends the program at once.  It keeps nothing, so it has
# nothing to save: the signal's own end, with no core, no abort and nothing
# printed, is the clean one.
ulimit -c unlimited
cores_before=$(find "$E2E_DIR" -maxdepth 2 -name 'core*' | wc -l)
(cd "$E2E_DIR" && QT_QPA_PLATFORM=xcb exec "$GAME" >"$E2E_DIR/out.log" 2>&1) &
GAME_PID=$!
E2E_PIDS+=($GAME_PID)
e2e_wait_window >/dev/null || { fail "no window for the fish game"; e2e_finish; }
sleep 3.6
open_icon 2
xdotool key Right   # starts the fish game
read -r ax ay < <(panel $(( 7680 + 1110 )) $(( 4800 + 900 )))   # the aquarium, where the game leaves it
xdotool mousemove "$ax" "$ay" mousedown 1
for step in $(seq 20); do xdotool mousemove_relative -- -15 0; sleep 0.05; done
xdotool key Left key Left
sleep 1.5
kill -0 "$GAME_PID" 2>/dev/null && ok "the fish game runs" || fail "the game died in the fish game"
kill -TERM "$GAME_PID"
wait_game
xdotool mouseup 1 2>/dev/null || true
[ "$st" = "143" ] && ok "SIGTERM ends it by the signal (status $st)" || fail "SIGTERM: exit status $st"
cores_after=$(find "$E2E_DIR" -maxdepth 2 -name 'core*' | wc -l)
[ "$cores_after" -eq "$cores_before" ] && ok "SIGTERM leaves no core" || fail "a core file after SIGTERM"
quiet "SIGTERM"

e2e_finish
