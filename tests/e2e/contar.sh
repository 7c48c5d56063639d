#!/usr/bin/env bash
# The counting game in the real program, played with the real pointer: the
# asked number is read off the grandmother's balloon, cows are dragged into
# the pen one at a time while the pen's count is read after each, and the
# last one brings the thank-you text, "Jogar Novamente!" and the applause at
# the sound card.  On the way: a cow pulled off the panel's left edge comes
# back to the bound and the pointer is warped onto it; a won game lets no cow
# move; the replay starts again from 0.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"

e2e_start_all

# The number the grandmother's balloon asks for, in red.
target() { digits "$1" 5040 435 855 735 'r>0.6 && g<0.35 && b<0.35'; }
# The words of a box, in the given colour, read in Portuguese.
words() { # shot left top width height fx-test
  local x y w h
  read -r x y < <(panel "$2" "$3")
  w=$(( $4 / 15 )); h=$(( $5 / 15 ))
  convert "$E2E_DIR/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -fx "$6 ? 0 : 1" \
    -bordercolor white -border 12 -resize 200% "$E2E_DIR/ocr.png"
  tesseract "$E2E_DIR/ocr.png" - -l por --psm 6 2>/dev/null | tr '\n' ' '
}
# Light pink (FFC0FF) text pixels over the meadow, where the thank-you text goes.
pink() {
  local x y
  read -r x y < <(panel 960 2280)
  convert "$E2E_DIR/$1.png" -crop 596x269+"$x"+"$y" +repage -fx 'r>0.9 && g>0.65 && g<0.85 && b>0.9' \
    -format '%[fx:int(mean*w*h)]' info:
}

# Where the cows stand at the start (Left, Top); each is taken by its middle.
homes=("120 3600" "1440 3240" "3960 3240" "1200 4320" "2520 3720" "4200 5640"
       "480 5175" "3120 4920" "4320 4200" "480 6240" "2040 5400" "3000 6120")
# Twelve places in the pen for the cows' corners (Left >= 6400, Top <= 6000).
spots=("6500 3000" "7300 3000" "8100 3000" "6500 3800" "7300 3800" "8100 3800"
       "6500 4600" "7300 4600" "8100 4600" "6500 5400" "7300 5400" "8100 5400")
take() { # cow spot: drags cow i by its middle to the i-th place in the pen
  local l t pl pt
  read -r l t <<<"${homes[$1]}"
  read -r pl pt <<<"${spots[$2]}"
  drag $(( l + 547 )) $(( t + 330 )) $(( pl + 450 )) $(( pt + 250 ))
}

# Past the entry screen, the counting icon of the menu.
sleep 3.6
open_icon 5 1.2
shot contar-start
goal=$(target contar-start)
word=$(words contar-start 6120 435 2055 735 'r<0.35 && g<0.35 && b<0.5 && b>0.1')
c0=$(pen_count contar-start)
if [[ "$goal" =~ ^[0-9]+$ ]] && [ "$goal" -ge 1 ] && [ "$goal" -le 12 ]; then
  ok "the balloon asks for $goal ($word)"
else
  fail "no target read off the balloon ('$goal')"; e2e_finish
fi
want=vacas; [ "$goal" -eq 1 ] && want=vaca
[ "$(echo "$word" | tr 'A-Z' 'a-z' | tr -dc 'a-z')" = "$want" ] && ok "the word after the number is \"$want\"" || fail "the word reads '$word'"
[ "$c0" = "0" ] && ok "the pen count starts at 0" || fail "pen count at the start '$c0'"

# Cow 0 pulled off the panel's left edge with the button held: the next move
# puts it on the left bound and warps the pointer to it (panel point 80 plus
# the warp's 510 twips across, 300 down from the cow's top).
read -r x y < <(panel 667 3930)
xdotool mousemove "$x" "$y" sleep 0.1 mousedown 1 sleep 0.1 mousemove 60 "$y" sleep 0.2 mousemove 61 "$y" sleep 0.4
eval "$(xdotool getmouselocation --shell)"
xdotool mouseup 1
sleep 0.3
read -r wx wy < <(panel $(( 80 + 510 )) $(( 3680 + 300 )))
if [ $(( X - wx )) -ge -2 ] && [ $(( X - wx )) -le 2 ] && [ $(( Y - wy )) -ge -2 ] && [ $(( Y - wy )) -le 2 ]; then
  ok "the pointer was warped onto the cow at the left bound ($X,$Y)"
else
  fail "pointer at $X,$Y after the left bound, expected near $wx,$wy"
fi
shot contar-warp
[ "$(pen_count contar-warp)" = "0" ] && ok "a cow at the bound does not count" || fail "count after the warp $(pen_count contar-warp)"

# Into the pen, one at a time; cow 0 goes last, from where the warp left it
# (its middle still lies over its home's middle).
order=(11 10 9 8 7 6 5 4 3 2 1 0)
for (( k = 0; k < goal; k++ )); do
  last=$(( k + 1 == goal ))
  if [ "$last" = 1 ]; then
    shot contar-before-last
    before=$(pink contar-before-last)
    e2e_record_start
    sleep 0.3
  fi
  take "${order[$k]}" "$k"
  shot "contar-$(( k + 1 ))"
  n=$(pen_count "contar-$(( k + 1 ))")
  [ "$n" = "$(( k + 1 ))" ] && ok "cow $(( k + 1 )) in the pen: the count reads $n" || fail "after $(( k + 1 )) cows the count reads '$n'"
done

# The win: the thank-you text, "Jogar Novamente!" and the applause.
sleep 3
e2e_record_stop
after=$(pink "contar-$goal")
[ "$after" -gt $(( before + 3000 )) ] && ok "the thank-you text shows ($before -> $after pink pixels)" \
  || fail "no thank-you text ($before -> $after)"
thanks=$(words "contar-$goal" 960 2280 8940 4035 'r>0.9 && g>0.65 && g<0.85 && b>0.9')
echo "$thanks" | grep -qi 'obrigado' && echo "$thanks" | grep -qi 'ajuda' && ok "it reads: $thanks" || fail "the thank-you text reads '$thanks'"
again=$(words "contar-$goal" 3720 6480 3510 570 'r>0.6 && r<0.85 && g>0.6 && g<0.85 && b<0.3')
echo "$again" | grep -qi 'novamente' && ok "\"Jogar Novamente!\" shows" || fail "no replay label ('$again')"

sox "$assets/SOM/APLAUSOS.wav" -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_DIR/aplausos.raw"
sox "$assets/SOM/FAZENDA.wav" -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_DIR/fazenda.raw"
# The best match of each sound's loudness curve (10 ms frames) along the recording.
heard=$(python3 - "$E2E_DIR/sink.raw" "$E2E_DIR/aplausos.raw" "$E2E_DIR/fazenda.raw" <<'PY'
import struct, sys
def env(path, frame=441):
    d = open(path, 'rb').read(); n = len(d) // 2
    a = struct.unpack('<%dh' % n, d[:2 * n])
    return [(sum(x * x for x in a[i:i + frame]) / frame) ** 0.5 for i in range(0, n - frame, frame)]
def best(rec, ref):
    m = len(ref); mr = sum(ref) / m; dr = [v - mr for v in ref]; sr = sum(v * v for v in dr) ** 0.5
    top = 0.0
    for lag in range(0, max(1, len(rec) - m + 1)):
        seg = rec[lag:lag + m]
        if len(seg) < m: break
        ms = sum(seg) / m; ds = [v - ms for v in seg]; ss = sum(v * v for v in ds) ** 0.5
        if ss > 0 and sr > 0: top = max(top, sum(a * b for a, b in zip(dr, ds)) / (sr * ss))
    return top
rec = env(sys.argv[1])
print('%.3f %.3f' % (best(rec, env(sys.argv[2])), best(rec, env(sys.argv[3]))))
PY
)
read -r applause farm <<<"$heard"
python3 -c "import sys; a, f = map(float, sys.argv[1:]); sys.exit(0 if a > 0.9 and a > f + 0.1 else 1)" "$applause" "$farm" \
  && ok "the applause reached the sound card (match $applause, the farm's $farm)" \
  || fail "no applause at the sink (match $applause, the farm's $farm)"

# Won: another cow dragged into the pen does not move.
if [ "$goal" -lt 12 ]; then
  take "${order[$goal]}" "$goal"
  shot contar-frozen
  n=$(pen_count contar-frozen)
  [ "$n" = "$goal" ] && ok "the won game lets no cow move (still $n)" || fail "after the win the count reads '$n'"
fi

# "Jogar Novamente!": a new game from 0, the text gone.
read -r x y < <(panel 5400 6750)
xdotool mousemove "$x" "$y" click 1
sleep 1
shot contar-replay
[ "$(pen_count contar-replay)" = "0" ] && ok "the replay starts from 0" || fail "count after the replay '$(pen_count contar-replay)'"
[ "$(pink contar-replay)" -lt $(( before + 500 )) ] && ok "the thank-you text is gone" || fail "the thank-you text stays after the replay"
g2=$(target contar-replay)
[[ "$g2" =~ ^[0-9]+$ ]] && [ "$g2" -ge 1 ] && [ "$g2" -le 12 ] && ok "a new target: $g2" || fail "no new target ('$g2')"

close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
e2e_finish
