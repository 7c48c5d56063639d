#!/usr/bin/env bash
# The puzzle quiz played with the real pointer: covers turned show the pieces
# of the dealt animal and "POP" reaches the sound card, answers show the whole
# animal and the score the points table gives ("EH" for a right one, "AH" for
# a wrong one), the help option decides the reward, and seven turns end in
# "FIM DE JOGO" with "Recomeçar" and the applause; "Recomeçar" starts anew.
# What the child sees is read off the screen: pictures compared with the
# catalogue's files, texts read by OCR, sounds compared with the catalogue's
# waves.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"

e2e_start_all

# The quiz's own pointer, in twips of its panel (sx and sy round each
# control's place), and shots named by their path.  Its animals, covers,
# pieces and piece_at come from lib.bash.
at() { echo "$(sx "$1") $(sy "$2")"; }
tap() { xdotool mousemove $(at "$1" "$2") click 1; sleep "${3:-0.5}"; }
shot() { e2e_screenshot "$E2E_DIR/$1.png"; echo "$E2E_DIR/$1.png"; }

icon_left=(9030 7530 9030 7530); icon_top=(1500 2850 4180 5520)
# A click on answer icon $1 (0..3), by its middle.
answer() { tap $(( ${icon_left[$1]} + 592 )) $(( ${icon_top[$1]} + 592 )); }

# The answer icon (0..3) that shows animal $2 in screenshot $1, by the
# middle of its picture.
icon_of() {
  local shot=$1 a=$2 best=-1 bestd=999999 i d
  convert "$assets/QUEM/${a}I.gif" -background white -flatten -crop 51x51+14+14 +repage "$E2E_DIR/want.png"
  for i in 0 1 2 3; do
    convert "$shot" -crop "51x51+$(( $(sx ${icon_left[$i]}) + 14 ))+$(( $(sy ${icon_top[$i]}) + 14 ))" +repage "$E2E_DIR/spot.png"
    d=$(rmse "$E2E_DIR/spot.png" "$E2E_DIR/want.png")
    if [ "$d" -lt "$bestd" ]; then bestd=$d; best=$i; fi
  done
  echo "$best"
}

# How far the full-picture area of screenshot $1 is from the picture $2
# (its upper 300 rows: the next-turn labels lie over the bottom).
picture_error() {
  convert "$1" -crop "410x300+$(sx 570)+$(sy 680)" +repage "$E2E_DIR/area.png"
  convert "$2" -crop 410x300+0+0 +repage "$E2E_DIR/want.png"
  rmse "$E2E_DIR/area.png" "$E2E_DIR/want.png"
}

# Text of a zone (left top width height, in twips) of screenshot $1 drawn
# in colour $6 (taken within $7 per cent), read by OCR from an enlarged
# black-on-white copy.
read_text() {
  local shot=$1 x y w=$(( ($4 * 2 + 15) / 30 )) h=$(( ($5 * 2 + 15) / 30 )) colour=$6 fuzz=$7
  x=$(sx "$2"); y=$(sy "$3"); shift 7
  convert "$shot" -crop "${w}x${h}+$x+$y" +repage -fuzz "$fuzz%" -fill black -opaque "$colour" \
    -fuzz 0 -fill white +opaque black -scale 400% -bordercolor white -border 20 "$E2E_DIR/ocr.png"
  tesseract "$E2E_DIR/ocr.png" - "$@" 2>/dev/null | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}
# The score on its dark box; the next-turn label over the animal's picture,
# whose yellows must not pass for its letters.
score() { read_text "$1" 9980 6800 735 375 '#FFFF00' 25 --psm 7 -c tessedit_char_whitelist=-0123456789; }
next_label() { read_text "$1" 2280 6120 2775 495 '#FFFF00' 12 --psm 7 -l por; }
end_notice() { read_text "$1" 7110 870 3555 5715 '#000080' 25 --psm 6 -l por; }  # inside its border

# Which of the quiz's sounds the sink heard in the recording just made: a
# probe of the recording, taken $1 seconds after its first loud sample, is
# slid along the start of each catalogue wave (at the wave's own rate, so an
# 11025 Hz wave is compared in fours); prints the best name, its correlation
# and the others'.  Sliding along the wave, rather than lining up the two
# starts, lets a sound whose first milliseconds the output dropped still match.
heard() {
  local name
  for name in POP EH AH APLAUSOS; do
    sox "$assets/SOM/$name.wav" -t raw -r 44100 -e signed -b 16 -c 1 "$E2E_DIR/$name.raw"
    soxi -r "$assets/SOM/$name.wav" >"$E2E_DIR/$name.rate"
  done
  python3 - "$E2E_DIR" "${1:-0}" <<'PY'
import array, math, operator, sys
folder, skip = sys.argv[1], float(sys.argv[2])
def load(path, step):
    a = array.array('h')
    with open(path, 'rb') as f:
        a.frombytes(f.read())
    if step == 1:
        return list(a)
    return [sum(a[i:i + step]) / step for i in range(0, len(a) - step + 1, step)]
def onset(x):
    peak = max((abs(v) for v in x), default=0)
    return next((i for i, v in enumerate(x) if abs(v) > peak / 8), None) if peak > 500 else None
scores = {}
for name in ('POP', 'EH', 'AH', 'APLAUSOS'):
    step = max(1, 44100 // int(open(folder + '/' + name + '.rate').read()))
    rate = 44100 / step
    rec = load(folder + '/sink.raw', step)
    r0 = onset(rec)
    if r0 is None:
        print('silence 0 -'); sys.exit()
    probe = rec[r0 + int(skip * rate):][:600]
    pn = math.sqrt(sum(v * v for v in probe)) or 1
    t = load(folder + '/' + name + '.raw', step)
    n = len(probe)
    last = min(len(t) - n, int((skip + 0.3) * rate))
    energy = sum(v * v for v in t[:n])
    top = -1.0
    for off in range(0, last + 1):
        if off:
            energy += t[off + n - 1] ** 2 - t[off - 1] ** 2
        if energy > 0:
            top = max(top, sum(map(operator.mul, probe, t[off:off + n])) / (pn * math.sqrt(energy)))
    scores[name] = top
best = max(scores, key=scores.get)
print('%s %.2f %s' % (best, scores[best], ' '.join('%s=%.2f' % kv for kv in scores.items() if kv[0] != best)))
PY
}
# Records the sink around one action: starts, runs "$@", waits for the
# sound to come through, stops.
record() { e2e_record_start; sleep 0.3; "$@"; sleep 2.5; e2e_record_stop; }
expect_sound() {
  local want=$1 got c others; read -r got c others < <(heard "${2:-0}")
  [ "$got" = "$want" ] && awk "BEGIN{exit !($c > 0.7)}" && ok "heard $want (correlation $c; $others)" \
    || fail "expected $want at the sink, heard $got ($c; $others)"
}

# One turn's look after its first cover: which animal it is.
turned=()
identify() { # screenshot, cover
  local a d; read -r a d < <(piece_at "$1" "$2")
  if [ "$d" -lt 2500 ]; then ok "cover $2 turned: a piece of $a shows (error $d)"; else fail "no piece under cover $2 (best $a, $d)"; fi
  for seen in "${turned[@]:-}"; do [ "$seen" = "$a" ] && fail "$a dealt twice in one game"; done
  turned+=("$a")
  animal=$a
}
whole_shows() { # screenshot
  local d; d=$(picture_error "$1" "$assets/QUEM/$animal.jpg")
  [ "$d" -lt 1500 ] && ok "the whole $animal shows (error $d)" || fail "the whole $animal does not show ($d)"
}
expect_score() { # screenshot, text
  local s; s=$(score "$1")
  [ "$s" = "$2" ] && ok "score reads $2" || fail "score reads '$s', not $2"
}
proximo() { tap 3667 6367 0.6; }
# A click on cover $1 (0..8), by its middle, then $2 seconds.
cover() { tap $(( ${cover_left[$(( $1 % 3 ))]} + 292 )) $(( ${cover_top[$(( $1 / 3 ))]} + 285 )) "${2:-0.5}"; }
# A turn's first cover: cover $2 turned and screenshot $1 ($s) read for the
# dealt animal ($animal) and the answer icon that shows it ($right).
first_cover() { cover "$2"; s=$(shot "$1"); identify "$s" "$2"; right=$(icon_of "$s" "$animal"); }
# How far the top of the picture area of screenshot $1 is from the question
# picture.
question_error() {
  convert "$1" -crop "410x42+$(sx 570)+$(sy 680)" +repage "$E2E_DIR/area.png"
  convert "$assets/QUEM/QUESTAO.jpg" -crop 410x42+0+0 +repage "$E2E_DIR/want.png"
  rmse "$E2E_DIR/area.png" "$E2E_DIR/want.png"
}

sleep 3.8
open_icon 3
s=$(shot open)
[ "$(e2e_panel_shown "$s")" = picQuem ] && ok "the quiz opens" || fail "the quiz did not open"
d=$(question_error "$s")
[ "$d" -lt 1500 ] && ok "the question picture shows ($d)" || fail "no question picture ($d)"
expect_score "$s" 0

# Turn 1: a cover, then the right answer: 28 - 3.
record cover 4
s=$(shot t1-cover)
identify "$s" 4
expect_sound POP
right=$(icon_of "$s" "$animal")
record answer $right
s=$(shot t1-answer)
expect_sound EH
whole_shows "$s"
expect_score "$s" 25
t=$(next_label "$s"); [ "$t" = "Próximo" ] && ok "the next-turn label reads Próximo" || fail "next-turn label reads '$t'"

# Turn 2: a cover, then a wrong answer: -5.
proximo
first_cover t2-cover 0
wrong=$(( (right + 1) % 4 ))
record answer $wrong
s=$(shot t2-answer)
expect_sound AH
whole_shows "$s"
expect_score "$s" 20

# Turn 3: all nine covers; the ninth answers by itself: +1.
proximo
cover 0
identify "$(shot t3-cover)" 0
for i in 1 2 3 4 5 6 7 8; do cover "$i" 0.35; done
sleep 0.4
s=$(shot t3-answer)
whole_shows "$s"
expect_score "$s" 21

# Turn 4: help on, by the real pointer on the box: a right answer earns 3.
proximo
convert "$(shot t4-before)" -crop "13x13+$(( $(sx 2160) + 1 ))+$(( $(sy 7020) + 2 ))" +repage "$E2E_DIR/box-off.png"
tap 3967 7147
convert "$(shot t4-help)" -crop "13x13+$(( $(sx 2160) + 1 ))+$(( $(sy 7020) + 2 ))" +repage "$E2E_DIR/box-on.png"
d=$(rmse "$E2E_DIR/box-off.png" "$E2E_DIR/box-on.png")
[ "$d" -gt 5000 ] && ok "the help box shows its check mark ($d)" || fail "the help box did not change ($d)"
first_cover t4-cover 8
answer $right
expect_score "$(shot t4-answer)" 24

# Turn 5: help still on: 3 again.
proximo
first_cover t5-cover 2
answer $right
expect_score "$(shot t5-answer)" 27

# Turn 6: help off again, after a cover: the worth, 25.
proximo
first_cover t6-cover 6
tap 3967 7147
answer $right
expect_score "$(shot t6-answer)" 52

# Turn 7: a wrong answer ends the game with the applause.
proximo
first_cover t7-cover 4
wrong=$(( (right + 2) % 4 ))
record answer $wrong
s=$(shot t7-answer)
expect_sound APLAUSOS 0.3
expect_score "$s" 47
t=$(next_label "$s"); [ "$t" = "Recomeçar" ] && ok "the next-turn label reads Recomeçar" || fail "next-turn label reads '$t'"
t=$(end_notice "$s"); [ "$t" = "FIM DE JOGO" ] && ok "the end notice reads FIM DE JOGO" || fail "end notice reads '$t'"
[ "${#turned[@]}" -eq 7 ] && ok "seven different animals in the game: ${turned[*]}" || fail "animals dealt: ${turned[*]}"
# Answers after the end count for nothing.
answer $right
expect_score "$(shot after-end)" 47

# "Recomeçar": a new game.
proximo
s=$(shot new-game)
expect_score "$s" 0
t=$(end_notice "$s"); [ -z "$t" ] || [ "$t" != "FIM DE JOGO" ] && ok "the end notice is gone" || fail "the end notice still shows"
d=$(question_error "$s")
[ "$d" -lt 1500 ] && ok "the question picture is back ($d)" || fail "no question picture in the new game ($d)"
cp "$E2E_DIR"/*.png "${E2E_KEEP:-/nonexistent}/" 2>/dev/null || true

close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
e2e_finish
