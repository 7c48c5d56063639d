#!/usr/bin/env bash
# The syllable activity in the real program: opened from the menu, it shows
# an animal whose picture (on the screen and in the picture file) and name
# (read off the ribbon) agree; a key says the word, heard at the sound card
# as that animal's recording and not another's, while the ribbon spells it a
# syllable a second and ends on the whole word; a click on either
# megaphone's outer ring does the same; seven steps forward (the right arrow
# and "Próximo") walk through all seven animals and wrap round to the first,
# seven steps back ("Anterior" and the left arrow) retrace them; a held key
# and a burst of clicks leave the ribbon on the animal shown; a return to the
# menu during a sequence stops the word, keys on the menu say nothing, and
# the next opening, even while the old sequence still steps, shows a whole
# name and plays nothing.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"
animals=(RATO VACA CAVALO FOCA MACACO TATU ARARA)

e2e_start_all

zone() { local x y; read -r x y < <(panel "$1" "$2"); click "$x" "$y" "${3:-0.4}"; }
proximo() { zone 9667 6547 "$@"; }
anterior() { zone 1267 6547 "$@"; }

# The animal whose picture file the game wrote last.
in_file() {
  local a
  for a in "${animals[@]}"; do cmp -s "$tmpgif" "$assets/COMOSELE/$a.jpg" && { echo "$a"; return; }; done
  echo "?"
}
# The animal whose picture stands in the frame on a screenshot: the nearest
# of the seven by RMSE over the picture's place (give or take the pixel that
# the twips' rounding may move it), with its distance and the next best one's.
on_screen() {
  local x y a d dx dy dmin best="?" bestd=999999 second=999999
  read -r x y < <(panel 3365 935)
  for a in "${animals[@]}"; do
    convert "$assets/COMOSELE/$a.jpg" -crop 278x329+0+0 +repage "$E2E_DIR/card.png"
    dmin=999999
    for dy in -1 0 1; do
      for dx in -1 0 1; do
        convert "$E2E_DIR/$1.png" -crop "278x329+$(( x + dx ))+$(( y + dy ))" +repage "$E2E_DIR/frame.png"
        d=$(rmse "$E2E_DIR/frame.png" "$E2E_DIR/card.png")
        [ "$d" -lt "$dmin" ] && dmin=$d
      done
    done
    if [ "$dmin" -lt "$bestd" ]; then second=$bestd; bestd=$dmin; best=$a
    elif [ "$dmin" -lt "$second" ]; then second=$dmin; fi
  done
  echo "$best $bestd $second"
}
# Which of the seven recordings the sink heard, by the catalogue's waves;
# prints the animal, its match and the next best match.
heard() {
  local a waves=() got score next nscore
  for a in "${animals[@]}"; do waves+=("$assets/COMOSELE/${a}S.wav"); done
  read -r got score next nscore < <(python3 "$(dirname "$0")/match_wave.py" "$E2E_DIR/sink.raw" "${waves[@]}")
  echo "${got%S} $score $nscore"
}

# ---------------------------------------------------------------- the opening

sleep 3.6  # the entry screen gives way to the menu
open_icon 1
shot open
[ "$(e2e_panel_shown "$E2E_DIR/open.png")" = picComosele ] && ok "the syllable panel opens from the menu" ||
  fail "the panel shown is $(e2e_panel_shown "$E2E_DIR/open.png")"
first=$(in_file)
[ "$first" != "?" ] && ok "the picture file holds the $first card" || fail "the picture file holds no animal's card"
read -r seen d next < <(on_screen open)
[ "$seen" = "$first" ] && [ "$d" -lt 1000 ] && [ "$next" -gt $(( d + 3000 )) ] &&
  ok "the frame shows the $first card (distance $d, next best $next)" ||
  fail "the frame shows $seen (distance $d, next $next), the file holds $first"
c=$(caption open)
[ "$c" = "$first" ] && ok "the ribbon reads $c" || fail "the ribbon reads '$c' under the $first card"

# ---------------------------------------------------------------- say: sound and syllables

# Says the word by the action given (a key or a click), then watches the
# ribbon for 4.2 s and records the sink until the longest recording is over.
# Checks that the captions read off the screen are the animal's stages in
# order ending on the whole word, each change a second after the one before
# (each shot's start and end are timed, so a change is known to lie between
# the start of the last shot before it and the end of the first shot after
# it), and that the sink heard that animal's recording and no other.
say_and_watch() {
  local what=$1 name=$2; shift 2
  e2e_record_start
  sleep 0.5
  local t0 i a b shots=() starts=() ends=()
  t0=$(date +%s.%N)
  "$@"
  for i in $(seq 0 40); do
    a=$(date +%s.%N)
    e2e_screenshot "$E2E_DIR/say$i.png"
    b=$(date +%s.%N)
    shots+=("say$i")
    starts+=("$(awk -v a="$a" -v t="$t0" 'BEGIN{printf "%.3f", a - t}')")
    ends+=("$(awk -v b="$b" -v t="$t0" 'BEGIN{printf "%.3f", b - t}')")
    awk -v b="$b" -v t="$t0" 'BEGIN{exit !(b - t > 4.2)}' && break
    sleep 0.1
  done
  sleep 1.2  # the longest recording lasts 4 s
  e2e_record_stop
  local seq=() when=() c last="" j=0
  for i in "${!shots[@]}"; do
    c=$(caption "${shots[$i]}")
    if [ -n "$c" ] && [ "$c" != "$last" ]; then
      seq+=("$c")
      cp "$E2E_DIR/${shots[$i]}.png" "$E2E_DIR/stage-$c.png"
      keep "$E2E_DIR/stage-$c.png"
      # the change lies between these two times
      if [ "$i" -eq 0 ]; then when+=("0 ${ends[0]}"); else when+=("${starts[$((i - 1))]} ${ends[$i]}"); fi
      last=$c
    fi
  done
  local want
  want=$(stages "$name")
  [ "${seq[*]}" = "$want" ] && ok "$what: the ribbon spells ${seq[*]}" ||
    fail "$what: the ribbon showed '${seq[*]}', the $name sequence is '$want'"
  # The first stage at once, each next one a second later (give or take the
  # tenth of a second the timers and the shots may drift).
  local k lo hi spans=""
  for k in "${!when[@]}"; do
    read -r lo hi <<<"${when[$k]}"
    spans+=" ${seq[$k]}@$lo-$hi"
    awk -v lo="$lo" -v hi="$hi" -v k="$k" 'BEGIN{exit !(lo <= k + 0.3 && hi >= k - 0.1)}' || j=1
  done
  [ "$j" -eq 0 ] && [ "${#when[@]}" -gt 1 ] && ok "$what: a stage a second:$spans" ||
    fail "$what: the stages are not a second apart:$spans"
  local got score other
  read -r got score other < <(heard)
  [ "$got" = "$name" ] && awk -v s="$score" -v o="$other" 'BEGIN{exit !(s >= 0.8 && s - o >= 0.3)}' &&
    ok "$what: the sink heard ${name}S (match $score, next best $other)" ||
    fail "$what: the sink heard $got (match $score, next best $other) for $name"
}

say_and_watch "the space bar" "$first" xdotool key space

# Each megaphone, clicked just inside its zone's corner (on the outer ring of
# its drawing), says it too.
for m in "2880 6600" "7560 6600"; do
  read -r zl zt <<<"$m"
  read -r x y < <(panel $(( zl + 45 )) $(( zt + 45 )))
  xdotool mousemove "$x" "$y"
  say_and_watch "the megaphone at $zl, $zt" "$first" xdotool click 1
done

# ---------------------------------------------------------------- the arrows

# One step of a walk: what the picture file, the frame and the ribbon show.
step() {
  local name=$1 what=$2; shift 2
  "$@"
  sleep 0.5
  shot "$name"
  local f seen d c
  f=$(in_file)
  read -r seen d _ < <(on_screen "$name")
  c=$(caption "$name")
  STEP_SHOWN=$f
  [ "$f" != "?" ] && [ "$seen" = "$f" ] && [ "$c" = "$f" ] && ok "$what shows $f in the frame and on the ribbon" ||
    fail "$what: file $f, frame $seen (distance $d), ribbon '$c'"
}

# Seven steps forward, the right arrow (key code 39) and Próximo by turns,
# walk through all seven animals and, wrapping round, back to the first.
walk=("$first")
for i in 1 2 3 4 5 6 7; do
  if [ $(( i % 2 )) -eq 1 ]; then step "next$i" "the right arrow ($i)" xdotool key Right
  else step "next$i" "Próximo ($i)" proximo 0; fi
  walk+=("$STEP_SHOWN")
done
distinct=$(printf '%s\n' "${walk[@]:0:7}" | sort -u | wc -l)
[ "$distinct" -eq 7 ] && ok "seven steps forward show all seven: ${walk[*]}" ||
  fail "the walk forward ${walk[*]} does not hold all seven"
[ "${walk[7]}" = "$first" ] && ok "the seventh step forward comes back to $first" ||
  fail "the seventh step forward shows ${walk[7]}, not $first"
# Seven steps back, Anterior and the left arrow (key code 37) by turns, walk
# the same way backwards and wrap round to the first again.
back=()
for i in 1 2 3 4 5 6 7; do
  if [ $(( i % 2 )) -eq 1 ]; then step "prev$i" "Anterior ($i)" anterior 0
  else step "prev$i" "the left arrow ($i)" xdotool key Left; fi
  back+=("$STEP_SHOWN")
done
want_back="${walk[6]} ${walk[5]} ${walk[4]} ${walk[3]} ${walk[2]} ${walk[1]} ${walk[0]}"
[ "${back[*]}" = "$want_back" ] && ok "seven steps back retrace the walk to $first: ${back[*]}" ||
  fail "seven steps back show ${back[*]}, the walk back is $want_back"

# ---------------------------------------------------------------- a child's hands

# A held key repeats, and a burst of clicks mixes the arrows and the
# megaphones; when it is over the ribbon settles on the animal shown.
xdotool keydown a
sleep 1.2
xdotool keyup a
read -r px1 py1 < <(panel 9667 6547)
read -r px2 py2 < <(panel 3127 6847)
read -r px3 py3 < <(panel 1267 6547)
read -r px4 py4 < <(panel 7807 6847)
burst=()
for i in $(seq 6); do
  burst+=(mousemove "$px1" "$py1" click 1 mousemove "$px2" "$py2" click 1 key space
          mousemove "$px3" "$py3" click --repeat 2 --delay 30 1 mousemove "$px4" "$py4" click 1 key Right)
done
xdotool "${burst[@]}"
sleep 4
shot settled
now=$(in_file)
read -r seen _ _ < <(on_screen settled)
c=$(caption settled)
kill -0 "$GAME_PID" 2>/dev/null && ok "the game survives a held key and a burst of clicks" || fail "the game died"
[ "$seen" = "$now" ] && [ "$c" = "$now" ] && ok "the ribbon settles on the animal shown ($now)" ||
  fail "after the burst: file $now, frame $seen, ribbon '$c'"

# ---------------------------------------------------------------- back to the menu

# The caption of a shot of the panel, and what the picture file holds.
whole_name() {
  local c f
  c=$(caption "$1")
  f=$(in_file)
  [ "$c" = "$f" ] && echo "$f" || echo "'$c' over $f"
}

# A return in the middle of a sequence stops the word, and while the hidden
# sequence runs on nothing sounds; keys on the menu say nothing either.
xdotool key space
sleep 0.3
shot midway
c=$(caption midway)
s1=$(stages "$(in_file)" | cut -d' ' -f1)
[ "$c" = "$s1" ] && ok "a sequence runs ($c) when the child goes back to the menu" || fail "the sequence before the return shows '$c'"
voltar 0.2
e2e_record_start
sleep 0.3
xdotool key space key a key Right
sleep 2.5
e2e_record_stop
peak=$(e2e_record_peak)
[ "$peak" -lt 300 ] && ok "after a return during a sequence the menu is silent, keys included (peak $peak)" ||
  fail "after a return during a sequence something played on the menu (peak $peak)"
open_icon 1
shot reopen1
w=$(whole_name reopen1)
case "$w" in "'"*) fail "the next opening reads $w" ;; *) ok "the next opening shows the whole name $w" ;; esac

# Back to the menu during a sequence and straight in again, while the old
# sequence still steps: the new animal's whole name stays on the ribbon,
# through the old sequence's next tick, and the opening plays nothing.
xdotool key space
sleep 0.3
voltar 0.3
e2e_record_start
open_icon 1 0.3
bad=""
for i in $(seq 0 10); do
  shot "reopen2-$i"
  w=$(whole_name "reopen2-$i")
  case "$w" in "'"*) bad+=" $i:$w" ;; esac
  sleep 0.2
done
e2e_record_stop
peak=$(e2e_record_peak)
[ -z "$bad" ] && ok "reopened while the old sequence ran, the ribbon kept the whole name $(in_file)" ||
  fail "reopened while the old sequence ran, the ribbon read$bad"
[ "$peak" -lt 300 ] && ok "the opening plays nothing (peak $peak)" || fail "the opening played something (peak $peak)"

close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
e2e_finish
