#!/usr/bin/env bash
# The real program where a parent's machine lets it down: no sound server at
# all (every activity still opens and plays: the ribbon spells a word, a fish
# falls and the aquarium steps, a cover turns, a click hides the balloon, a
# cow counts in the pen, and the fly game plays to its end), a program folder
# it cannot write (the picture file goes to the user's cache folder), the
# window closed by the window manager while a sound plays, and SIGTERM (a
# session's logout) in the middle of a fish game.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS

# A copy of the program of our own; the folders on the way to it can be
# read by anyone, so that the unprivileged user below can run it.
e2e_own_copy "$GAME_BIN"
chmod 755 "$E2E_DIR" "$E2E_DIR/bin" "$GAME"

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

# One short game of each activity, what it shows read as the activity's own
# test reads it.

# The space bar says the animal's name: a shot 0.3 s into each second of the
# say reads its stages in order, the whole word last.
play_comosele() {
  local word want n k t0 seq=()
  shot cs-open
  word=$(caption cs-open)
  want=$(stages "$word")
  [ -n "$want" ] || { fail "silent: the ribbon reads '$word', no animal's name"; return; }
  n=$(wc -w <<<"$want")
  xdotool key space
  t0=$(date +%s.%N)
  for (( k = 0; k < n; k++ )); do sleep_until "$t0" "$k.3"; shot "cs-say$k"; done
  for (( k = 0; k < n; k++ )); do seq+=("$(caption "cs-say$k")"); done
  [ "${seq[*]}" = "$want" ] && ok "silent: the space bar spells $word on the ribbon: ${seq[*]}" ||
    fail "silent: after the space bar the ribbon read '${seq[*]}', the $word stages are '$want'"
}

# How many pixels of the aquarium's row differ between two shots.
aquarium_moved() {
  { compare -metric AE -fuzz 10% -crop "719x122+$PX0+$(( PY0 + 320 ))" "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" null: 2>&1 || true; } |
    awk '{print int($1)}'
}
# A key starts the game: within 2.2 s the first fish falls in the sky (a few
# dozen columns wide; the balloon, which the start hides, spans 320), and the
# right arrow steps the aquarium.
play_peixe() {
  local t0 fl="" fr="" d
  xdotool mousemove 1010 20   # off the panel, where no move can reach the aquarium
  sleep 0.3
  xdotool key Left
  t0=$(date +%s.%N)
  sleep_until "$t0" 2.2
  shot fish-falling
  read -r fl fr < <(fish_columns "$E2E_DIR/fish-falling.png") || true
  [ -n "$fl" ] && [ $(( fr - fl )) -lt 150 ] && ok "silent: a key starts the fish game: a fish falls at columns $fl to $fr" ||
    fail "silent: no fish falling 2.2 s after the first key (columns '${fl:-}' to '${fr:-}')"
  xdotool key Right
  sleep 0.3
  shot fish-right
  d=$(aquarium_moved fish-falling fish-right)
  [ "$d" -gt 1000 ] && ok "silent: the right arrow steps the aquarium ($d pixels of its row changed)" ||
    fail "silent: the right arrow left the aquarium where it was ($d pixels changed)"
}

# A click on the middle cover turns it: a piece of an animal shows there.
play_quem() {
  local a0 d0 a1 d1
  shot quiz-open
  read -r a0 d0 < <(piece_at "$E2E_DIR/quiz-open.png" 4)
  xdotool mousemove "$(sx 3652)" "$(sy 3645)" click 1
  sleep 0.5
  shot quiz-turned
  read -r a1 d1 < <(piece_at "$E2E_DIR/quiz-turned.png" 4)
  [ "$d0" -ge 2500 ] && [ "$d1" -lt 2500 ] && ok "silent: a click turns the cover: a piece of $a1 shows (error $d0 before, $d1 after)" ||
    fail "silent: the middle cover before the click is $d0 from a piece ($a0), after it $d1 ($a1)"
}

# A click on the cow's flank hides the balloon.
play_somanimal() {
  local b0 b1 x y
  b0=$(balloon som-open)
  read -r x y < <(panel $(( 100 * 15 + 7 )) $(( 290 * 15 + 7 )))
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  b1=$(balloon som-cow)
  [ "$b0" = balloon ] && [ "$b1" = farm ] && ok "silent: a click on the cow hides the balloon" ||
    fail "silent: the balloon's place shows $b0 before the click on the cow, $b1 after it"
}

# The last cow (home 3000, 6120) dragged by its middle, with the button held,
# into the pen's first place (6500, 3000) raises the count to 1.
play_contar() {
  local c0 c1
  shot cows-open
  c0=$(pen_count cows-open)
  drag $(( 3000 + 547 )) $(( 6120 + 330 )) $(( 6500 + 450 )) $(( 3000 + 250 ))
  shot cows-penned
  c1=$(pen_count cows-penned)
  [ "$c0" = 0 ] && [ "$c1" = 1 ] && ok "silent: a cow dragged into the pen counts: the sign reads $c0, then $c1" ||
    fail "silent: the pen's sign reads '$c0' before the drag and '$c1' after it"
}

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
  # One short game of each (the fly game's whole game follows).
  [ "$i" -gt 0 ] && "play_${names[$i]}"
  voltar
done
# The fly game, played to its end with the real pointer: every sound of it
# (buzz, slaps, applause) has nowhere to go.
open_icon 0
sweep_flies silentfly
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
