#!/usr/bin/env bash
# The real program on a screen smaller than its design (800 x 600) and on a
# larger one (1920 x 1080): the window still fills the screen, the
# background box sits where the start-up's rule puts it (centred, then 100
# twips left and 550 up, never clamped: on 800 x 600 its top edge lies above
# the screen), and "X" still ends the program.
GAME=$1
source "$(dirname "$0")/lib.bash"
assets="$(cd "$(dirname "$0")/../../assets" && pwd)"

# A virtual screen of the given size, in place of lib.bash's 1024 x 768.
start_x_sized() {
  local n i
  for n in $(seq 141 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${1}x24" -noreset -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    E2E_PIDS+=($XVFB_PID)
    export DISPLAY=":$n"
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  done
  echo "no X server"; exit 1
}
stop_x() { kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; }
wait_game() {
  local i
  for i in $(seq 100); do
    ps -o stat= -p "$GAME_PID" 2>/dev/null | grep -qv '^Z' || break
    sleep 0.05
  done
  if ps -o stat= -p "$GAME_PID" 2>/dev/null | grep -qv '^Z'; then st=still-running; return; fi
  st=0
  wait "$GAME_PID" || st=$?
}

# A band of picFundo's own picture that no panel and no label covers: its
# top strip of coloured dots, from column 40 to 679 and row 6 to 19.
convert "$assets/design/picFundo.jpg" -crop 640x14+40+6 +repage "$E2E_DIR/band.png"
band_at() { # RMSE of the band against the screenshot at pixel x, y
  convert "$1" -crop "640x14+$2+$3" +repage "$E2E_DIR/band-here.png"
  { compare -metric RMSE "$E2E_DIR/band-here.png" "$E2E_DIR/band.png" null: 2>&1 || true; } | awk '{print int($1)}'
}

# Which activity backdrop a crop of the panel area shows, by the nearest design picture.
nearest_backdrop() {
  local best="" bestd=999999 name d
  for name in picMenu picMosca picComosele picPeixe picQuem picSom picContar; do
    d=$({ compare -metric RMSE "$1" "$assets/design/$name.jpg" null: 2>&1 || true; } | awk '{print int($1)}')
    if [ "$d" -lt "$bestd" ]; then bestd=$d; best=$name; fi
  done
  echo "$best"
}

e2e_no_pulse
for screen in 800x600 1920x1080; do
  W=${screen%x*}; H=${screen#*x}
  # picFundo (11550 x 8010 twips) by the rule, in twips, then in pixels.
  fl=$(( W * 15 / 2 - 11550 / 2 - 100 )); ft=$(( H * 15 / 2 - 8010 / 2 - 550 ))
  fx=$(python3 -c "print(round($fl / 15))"); fy=$(python3 -c "print(round($ft / 15))")
  start_x_sized "$screen"
  e2e_start_game
  win=$(e2e_wait_window) || { fail "$screen: no window"; stop_x; continue; }
  sleep 1
  geom=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x","y","w","h}')
  [ "$geom" = "0,0,$W,$H" ] && ok "$screen: the window fills the screen" || fail "$screen: window geometry $geom"
  e2e_screenshot "$E2E_DIR/screen.png"
  # The band where the rule puts it, and not a couple of pixels off.
  here=$(band_at "$E2E_DIR/screen.png" $(( fx + 40 )) $(( fy + 6 )))
  worst_near=999999
  for d in "-3 0" "3 0" "0 -3" "0 3"; do
    read -r ddx ddy <<<"$d"
    v=$(band_at "$E2E_DIR/screen.png" $(( fx + 40 + ddx )) $(( fy + 6 + ddy )))
    [ "$v" -lt "$worst_near" ] && worst_near=$v
  done
  if [ "$here" -lt 2500 ] && [ "$here" -lt $(( worst_near / 2 )) ]; then
    ok "$screen: the background box at $fl, $ft twips ($fx, $fy px; band RMSE $here, 3 px off $worst_near)"
  else
    fail "$screen: the background box is not at $fx, $fy px (RMSE $here there, $worst_near 3 px off)"
  fi
  # The menu comes and an icon still opens its activity on this screen.
  sleep 2.8
  read -r x y < <(echo $(( (fl + 390 + 5445) / 15 )) $(( (ft + 350 + 5205) / 15 )))   # icon 4
  xdotool mousemove "$x" "$y" click 1
  sleep 0.6
  e2e_screenshot "$E2E_DIR/open.png"
  convert "$E2E_DIR/open.png" -crop "719x487+$(( (fl + 390) / 15 ))+$(( (ft + 350) / 15 ))" +repage "$E2E_DIR/open-panel.png"
  shown=$(nearest_backdrop "$E2E_DIR/open-panel.png")
  [ "$shown" = picSom ] && ok "$screen: the sounds board opens in its place" || fail "$screen: $shown where the sounds board should be"
  read -r x y < <(echo $(( (fl + 11370) / 15 )) $(( (ft + 180) / 15 )))   # "X"
  xdotool mousemove "$x" "$y" click 1
  wait_game
  [ "$st" = "0" ] && ok "$screen: X ends it with 0" || fail "$screen: exit status $st"
  stop_x
done

e2e_finish
