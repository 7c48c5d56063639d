#!/usr/bin/env bash
# The fish game in the real program: opened from the menu it shows its
# backdrop, its balloon (read off the screen) and the empty aquarium (matched
# against the catalogue's picture, which is also what the picture file
# holds); a key starts the game, the first fish appears from a catalogue
# picture and the arrows step the aquarium by 500 twips; the real pointer
# drags it; dragged past the left bound it stops there and the pointer is
# warped to where the warp's units name; the aquarium, dragged under the
# first fish, catches it and the sound card hears "SPLASH", not "TUNK".
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"

e2e_start_all

# On the 1024 x 768 screen the background lies at 1805, 1205 twips, which is
# pixel 120, 80 (each control's pixel place is its twips rounded), and the
# panel at 26, 23 inside it: panel pixel (0, 0) is screen pixel (PX0, PY0),
# 146, 103.
# The aquarium's row: top 4800 twips, 320 pixels into the panel.
AQ_Y=$(( PY0 + 320 ))
# The screen column of the aquarium's left edge for a left in twips.
aq_col() { awk -v l="$1" -v x0="$PX0" 'BEGIN{printf "%d", x0 + int(l / 15 + 0.5)}'; }

# Where the aquarium's picture lies along its row on a screenshot: the column
# whose opaque pixels of the catalogue's picture best match the screen, with
# the mean difference there (0 to 255) and the next best column's one at
# least 8 pixels away.
aquarium_at() {
  local shot=$1 picture=$2
  convert "$shot" -crop "719x122+$PX0+$AQ_Y" +repage -depth 8 rgb:"$E2E_DIR/row.rgb"
  convert "$picture" -depth 8 rgba:"$E2E_DIR/aq.rgba"
  python3 - "$E2E_DIR/row.rgb" "$E2E_DIR/aq.rgba" <<'PY'
import sys
row = open(sys.argv[1], 'rb').read()
aq = open(sys.argv[2], 'rb').read()
W, AW, AH = 719, 148, 122
pts = []
for y in range(0, AH, 3):
    for x in range(0, AW, 3):
        i = 4 * (y * AW + x)
        if aq[i + 3] > 128:
            pts.append((x, 3 * (y * W + x), aq[i], aq[i + 1], aq[i + 2]))
def cost(c):
    tot = n = 0
    for x, j, r, g, b in pts:
        if 0 <= c + x < W:
            k = j + 3 * c
            tot += abs(row[k] - r) + abs(row[k + 1] - g) + abs(row[k + 2] - b)
            n += 1
    return tot / (3 * n) if n > len(pts) // 2 else 999
# Every third column, then the neighbours of the best.
coarse = sorted((cost(c), c) for c in range(-AW + 21, W - 20, 3))
near = sorted((cost(c), c) for c in range(coarse[0][1] - 2, coarse[0][1] + 3))
top = near[0]
other = next(d for d, c in coarse if abs(c - top[1]) >= 8)
print(top[1], int(top[0]), int(other))
PY
}
# Checks that the aquarium shows the named picture with its left edge at
# the given twips (to the pixel).  While the fish fall the screenshots are
# only taken; later() keeps the check for the end.
LATER=()
later() { LATER+=("$*"); }
expect_aquarium() {
  local name=$1 left=$2 what=$3 col d other want
  read -r col d other < <(aquarium_at "$4" "$assets/PEIXE/$name.gif")
  col=$(( col + PX0 ))
  want=$(aq_col "$left")
  [ "$col" -eq "$want" ] && [ "$d" -lt 12 ] && [ "$other" -gt $(( d + 10 )) ] &&
    ok "$what: the aquarium shows $name at left $left (column $col, difference $d, elsewhere $other)" ||
    fail "$what: the aquarium's $name found at column $col (difference $d, elsewhere $other), want $want for left $left"
}

# Which of the fish game's sounds the sink heard, by the catalogue's waves;
# prints the best name, its match and the next best's.
heard() {
  local got score next nscore
  read -r got score next nscore < <(python3 "$E2E_HERE/match_wave.py" "$E2E_DIR/sink.raw" \
    "$assets/SOM/SPLASH.wav" "$assets/SOM/TUNK.wav" "$assets/SOM/APLAUSOS.wav")
  echo "$got $score $nscore"
}

# ---------------------------------------------------------------- the opening

sleep 3.6  # the entry screen gives way to the menu
open_icon 2
# The pointer off the panel, where no move of it can reach the aquarium.
xdotool mousemove 1010 20
sleep 0.3
shot open
shown=$(e2e_panel_shown "$E2E_DIR/open.png")
[ "$shown" = picPeixe ] && ok "the fish panel opens from the menu" || fail "the panel shown is $shown"
cmp -s "$tmpgif" "$assets/PEIXE/A0.gif" && ok "the picture file holds the empty aquarium A0" ||
  fail "the picture file is not A0 after the opening"
expect_aquarium A0 7680 "opened" "$E2E_DIR/open.png"
# The balloon, enlarged and read.
convert "$E2E_DIR/open.png" -crop "321x31+$(( PX0 + 320 ))+$(( PY0 + 66 ))" +repage -resize 400% \
  -colorspace gray -bordercolor white -border 20 "$E2E_DIR/ocr-balloon.png"
balloon=$(tesseract "$E2E_DIR/ocr-balloon.png" - -l por --psm 6 2>/dev/null | tr '\n' ' ')
case "$balloon" in
  *Capture*peixe*conseguir*setas*mouse*aqu*) ok "the balloon reads: $balloon" ;;
  *) fail "the balloon reads '$balloon'" ;;
esac

# ---------------------------------------------------------------- a key starts, the arrows steer

e2e_record_start
sleep 0.5
xdotool key Left
t0=$(date +%s.%N)
sleep 0.3
fishpic=""
for k in 1 2 3 4 5; do cmp -s "$tmpgif" "$assets/PEIXE/P$k.gif" && fishpic=P$k; done
[ -n "$fishpic" ] && ok "the left arrow started the game: the first fish is $fishpic" ||
  fail "no fish picture in the picture file after the first key"
shot key1
later A0 7180 "the_first_key_also_stepped_it_left" "$E2E_DIR/key1.png"
xdotool key Left Left Left
sleep 0.2
xdotool key Right
sleep 0.3
shot keys
later A0 6180 "three_lefts_and_a_right" "$E2E_DIR/keys.png"

# ---------------------------------------------------------------- the first fish

# Fish 0 falls 250 twips (16.7 pixels) every 450 ms from the top: by 2 s it
# lies wholly below the title.
sleep_until "$t0" 2.2
shot fish
read -r fl fr < <(fish_columns "$E2E_DIR/fish.png") || true
if [ -n "${fl:-}" ]; then
  ok "the first fish falls at columns $fl to $fr of the panel"
  fish_left=$(( fl * 15 ))
else
  fail "no falling fish seen"
  fish_left=5000
fi

# ---------------------------------------------------------------- the drag and the warp

# Press 450 twips into the aquarium (its left at 6180), 300 below its top.
grip_y=$(( AQ_Y + 20 ))
gx=$(( $(aq_col 6180) + 30 ))
xdotool mousemove "$gx" "$grip_y"
sleep 0.2
xdotool mousedown 1
for x in $(seq $(( gx - 20 )) -20 300); do xdotool mousemove "$x" "$grip_y"; sleep 0.02; done
xdotool mousemove 300 "$grip_y"
sleep 0.3
shot dragged
# Pointer at column 300: the aquarium's left is (300 - 146) * 15 - 450 twips.
later A0 $(( (300 - PX0) * 15 - 450 )) "dragged_with_the_left_button" "$E2E_DIR/dragged.png"
# A jump past the left bound: the aquarium goes 450 twips past it; the next
# move puts it on 840 and warps the pointer to the panel point (840, 4800),
# units 15125 and 37859 of the screen's width and height: pixel 236, 443.
xdotool mousemove 150 "$grip_y"
sleep 0.2
xdotool mousemove 149 "$grip_y"
sleep 0.5
eval "$(xdotool getmouselocation --shell)"
[ "$X" = 236 ] && [ "$Y" = 443 ] && ok "past the left bound the pointer was warped to $X, $Y" ||
  fail "after the drag past the left bound the pointer is at $X, $Y, not 236, 443"
shot warped
# The warp's own move, 510 twips into the aquarium at 840, takes it to 900.
later A0 900 "held_at_the_left_bound" "$E2E_DIR/warped.png"

# Now under the first fish, its left edge 900 twips into the aquarium.
target=$(( fish_left - 900 ))
[ "$target" -lt 840 ] && target=840
[ "$target" -gt 7700 ] && target=7700
tx=$(( PX0 + (target + 450) / 15 ))
for x in $(seq 236 15 "$tx") "$tx"; do xdotool mousemove "$x" "$grip_y"; sleep 0.02; done
sleep 0.2
xdotool mouseup 1
sleep 0.2
xdotool mousemove 1010 20   # off the panel again
aq_left=$(( (tx - PX0) * 15 - 450 ))
shot under
later A0 "$aq_left" "dragged_under_the_fish" "$E2E_DIR/under.png"
echo "fish 0 left $fish_left twips, aquarium $aq_left: $(( fish_left - aq_left )) twips in (caught from 360 to 1560)"

# ---------------------------------------------------------------- the catch

# In its band on its 18th to 20th step, 8.1 s to 9 s after the start; the
# shots on the way down show it entering the mouth.
for s in 7.4 7.85; do sleep_until "$t0" "$s"; shot "falling-$s"; done
sleep_until "$t0" 12.5
e2e_record_stop
read -r got score other < <(heard)
[ "$got" = SPLASH ] && awk -v s="$score" -v o="$other" 'BEGIN{exit !(s >= 0.6 && s - o >= 0.15)}' &&
  ok "the sink heard the catch: SPLASH (match $score, next best $other)" ||
  fail "the sink heard $got (match $score, next best $other), not SPLASH"

for c in "${LATER[@]}"; do
  read -r name left what file <<<"$c"
  expect_aquarium "$name" "$left" "${what//_/ }" "$file"
done

# "X" ends the program.
close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
e2e_finish
