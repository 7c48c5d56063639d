#!/usr/bin/env bash
# The real program on a screen smaller than its design (800 x 600) and on a
# larger one (1920 x 1080): the window still fills the screen, the
# background box sits where the start-up's rule puts it (centred, then 100
# twips left and 550 up, never clamped: on 800 x 600 its top edge lies above
# the screen), the pointer warp still lands where its units name on this
# screen (the aquarium held at its left bound, a cow at its left bound), and
# "X" still ends the program.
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

# Where the pointer warp to the panel point x, y puts the pointer, in pixels:
# the units of the screen's width and height, to the nearest (half to even),
# and the pixel that holds them.
warp_pixel() {
  python3 -c "
import math
W, H, fl, ft, x, y = $W, $H, $fl, $ft, $1, $2
dx = round((fl + 900 + x) * 65535 / (W * 15)); dy = round((ft + 650 + y) * 65535 / (H * 15))
print(math.floor((dx + 0.5) * W / 65535), math.floor((dy + 0.5) * H / 65535))"
}
# A point of an activity panel, in twips, as a screen pixel.
panel_px() { echo $(( (fl + 390 + $1) / 15 )) $(( (ft + 350 + $2) / 15 )); }
# The pointer now, against where the warp was to put it.
check_warp() { # what, expected x, expected y
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  if [ "$X" = "$2" ] && [ "$Y" = "$3" ]; then ok "$screen: $1: the pointer was warped to $X, $Y"
  else fail "$screen: $1: the pointer is at $X, $Y, the warp names $2, $3"; fi
}
open_icon() { # menu icon's place in its panel, twips
  local x y
  read -r x y < <(echo $(( (fl + 9460) / 15 )) $(( (ft + 7760) / 15 )))   # "Voltar ao Menu"
  xdotool mousemove "$x" "$y" click 1
  sleep 0.5
  read -r x y < <(panel_px "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
  sleep 0.8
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
  # The fish game: a key starts it and the aquarium (left 7680) is dragged
  # by the real pointer past the left bound; the next move puts it on 840
  # and warps the pointer to the panel point (840, 4800).
  open_icon 9045 3202
  xdotool key space
  sleep 0.3
  read -r gx gy < <(panel_px $(( 7680 + 450 )) 5100)
  read -r lx _ < <(panel_px 1000 5100)
  xdotool mousemove "$gx" "$gy" sleep 0.2 mousedown 1
  for x in $(seq "$gx" -20 "$lx") "$lx"; do xdotool mousemove "$x" "$gy" sleep 0.02; done
  read -r px _ < <(panel_px 700 5100)
  xdotool mousemove "$px" "$gy" sleep 0.2 mousemove $(( px - 1 )) "$gy" sleep 0.5
  read -r wx wy < <(warp_pixel 840 4800)
  check_warp "the aquarium at its left bound" "$wx" "$wy"
  xdotool mouseup 1
  sleep 0.2
  # The counting game: cow 0 (home 120, 3600) pulled off the panel's left
  # edge; the next move puts it on the left bound and warps the pointer to
  # (80, its top 3680).
  open_icon 8940 6030
  read -r gx gy < <(panel_px 667 3930)
  read -r lx _ < <(panel_px 385 3930)
  xdotool mousemove "$gx" "$gy" sleep 0.2 mousedown 1 sleep 0.1 mousemove "$lx" "$gy" sleep 0.2 mousemove $(( lx + 1 )) "$gy" sleep 0.5
  read -r wx wy < <(warp_pixel 80 3680)
  check_warp "cow 0 at its left bound" "$wx" "$wy"
  xdotool mouseup 1
  sleep 0.2
  read -r x y < <(echo $(( (fl + 11370) / 15 )) $(( (ft + 180) / 15 )))   # "X"
  xdotool mousemove "$x" "$y" click 1
  wait_game
  [ "$st" = "0" ] && ok "$screen: X ends it with 0" || fail "$screen: exit status $st"
  stop_x
done

e2e_finish
