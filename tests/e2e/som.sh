#!/usr/bin/env bash
# The animal sounds board in the real program: the menu's fifth icon opens the
# farm with its balloon (read off the screen); a click with the real pointer
# on each of the nine animals' drawings plays that animal's call, heard at
# the sound card and matched against the catalogue's wave of that call (and
# not of any other animal's); a click on the bare farm plays nothing; the
# first animal hides the balloon, the title brings it back and the help
# timer it arms hides it again within 5 s.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"

e2e_start_all

# The balloon's text on a screenshot, enlarged and read as Portuguese.
balloon_text() {
  local x y
  read -r x y < <(panel 4320 1230)
  # inside its border; blue letters on red read best in the red channel
  convert "$E2E_DIR/$1.png" -crop "334x14+$(( x + 2 ))+$(( y + 2 ))" +repage -channel R -separate -resize 400% \
    -bordercolor white -border 20 "$E2E_DIR/ocr-$1.png"
  tesseract "$E2E_DIR/ocr-$1.png" - -l por --psm 7 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
expect_balloon_text() {
  local t
  t=$(balloon_text "$1")
  [ "$t" = "Escolha um bichinho e clique nele." ] && ok "$2: the balloon reads \"$t\"" ||
    fail "$2: the balloon reads '$t'"
}

# The menu comes after 3 s; its fifth icon opens the board.
sleep 3.6
open_icon 4
shot board
shown=$(e2e_panel_shown "$E2E_DIR/board.png")
[ "$shown" = picSom ] && ok "the sounds icon opens the farm" || fail "the sounds icon shows $shown"
b=$(balloon open)
[ "$b" = balloon ] && ok "the balloon shows on opening" || fail "no balloon on opening: $b"
expect_balloon_text open "on opening"

# Tells which call of the catalogue a recording of the sink holds.
match="$E2E_HERE/match_wave.py"
waves=()
for c in VACA CACHORRO GALO PASSARO SAPO GATO PATO OVELHA CORUJA; do waves+=("$assets/SOM/$c.wav"); done

# A click at a screen point, the sink recorded until the call is over.
hear() {
  xdotool mousemove "$1" "$2"
  e2e_record_start
  sleep 0.4
  xdotool click 1
  sleep "$3"
  e2e_record_stop
}

# Each animal in turn, clicked on its drawing: a point of its body read off
# the backdrop (panel pixels), which must lie inside the animal's zone (left,
# top, width, height in twips inside the panel).  Its own call must be the
# best match by far.  A recording the machine garbled gets one more try; a
# wrong call fails both.
zones=("0 3000 3945 3090" "7080 3600 1695 3375" "240 840 1545 1845" "2520 240 1485 1275" "9480 5280 1140 810"
       "6000 1920 1545 990" "4680 6000 1635 930" "4560 3720 1125 2115" "9600 120 1005 1425")
# the cow's flank, the dog's face, the rooster's breast, the bird's body, the
# frog's belly, the big cat's chest, the big duck's wing, the front sheep's
# fleece, the owl's breast
bodies=("100 290" "524 285" "69 125" "219 60" "669 380" "429 165" "389 435" "344 350" "674 70")
calls=(VACA CACHORRO GALO PASSARO SAPO GATO PATO OVELHA CORUJA)
for i in 0 1 2 3 4 5 6 7 8; do
  read -r l t w h <<<"${zones[$i]}"
  read -r bx by <<<"${bodies[$i]}"
  bx=$(( bx * 15 + 7 ))
  by=$(( by * 15 + 7 ))
  [ "$bx" -ge "$l" ] && [ "$bx" -lt $(( l + w )) ] && [ "$by" -ge "$t" ] && [ "$by" -lt $(( t + h )) ] ||
    fail "the point chosen on the ${calls[$i]} drawing lies outside its zone"
  read -r x y < <(panel "$bx" "$by")
  want=${calls[$i]}
  wait=$(soxi -D "$assets/SOM/$want.wav" | awk '{print $1 + 1.2}')
  for try in 1 2; do
    hear "$x" "$y" "$wait"
    cp "$E2E_DIR/sink.raw" "$E2E_DIR/call-$want.raw"
    keep "$E2E_DIR/call-$want.raw"
    read -r got score next nscore < <(python3 "$match" "$E2E_DIR/call-$want.raw" "${waves[@]}")
    [ "$got" = "$want" ] && awk -v s="$score" -v o="$nscore" 'BEGIN{exit !(s >= 0.8 && s - o >= 0.3)}' && break
  done
  if [ "$got" = "$want" ] && awk -v s="$score" -v o="$nscore" 'BEGIN{exit !(s >= 0.8 && s - o >= 0.3)}'; then
    ok "the $want zone plays $want (match $score, next $next $nscore, try $try)"
  else
    fail "the $want zone sounded like $got $score (then $next $nscore)"
  fi
  if [ "$i" -eq 0 ]; then
    b=$(balloon animal)
    [ "$b" = farm ] && ok "a click on the cow hides the balloon" || fail "after a click on the cow the balloon's place shows $b"
  fi
done

# The bare farm between the zones (right of the barn, and the grass between
# the sheep, the duck and the dog): nothing reaches the sound card.
for p in "4200 2700" "6300 5700"; do
  read -r x y < <(panel $p)
  hear "$x" "$y" 1.5
  peak=$(e2e_record_peak)
  [ "$peak" -lt 300 ] && ok "a click on the bare farm at $p is silent (peak $peak)" ||
    fail "the bare farm at $p played something (peak $peak)"
done

# The title brings the balloon back.
read -r x y < <(panel 6855 667)
click "$x" "$y" 0.5
b=$(balloon title)
[ "$b" = balloon ] && ok "the title shows the balloon again" || fail "no balloon after a click on the title: $b"
expect_balloon_text title "after the title"
sleep 5
b=$(balloon timer)
[ "$b" = farm ] && ok "the help timer the title armed hides the balloon" || fail "5.5 s after the title the balloon's place shows $b"

close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
e2e_finish
