# Shared by the end-to-end tests: a private X server and sound server for the
# real program, and small helpers to drive and watch it.
# Usage: source lib.bash; then e2e_start_x, e2e_start_pulse, ... ; cleanup is automatic.

set -euo pipefail

E2E_DIR=$(mktemp -d)
E2E_ASSETS="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../assets" && pwd)"
E2E_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
E2E_PIDS=()
E2E_FAILED=0

e2e_cleanup() {
  local p
  for p in "${E2E_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
  if [ -n "${PULSE_RUNTIME_PATH:-}" ]; then pulseaudio --kill 2>/dev/null || true; fi
  sleep 0.2
  rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*"; E2E_FAILED=1; }
ok() { echo "ok: $*"; }

# A virtual screen of 1024 x 768.
e2e_start_x() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_PIDS+=($!)
    export DISPLAY=":$n"
    local i
    for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  done
  echo "no X server"; exit 1
}

# PulseAudio with one null sink, in a runtime folder of this test's own.
e2e_start_pulse() {
  export XDG_RUNTIME_DIR="$E2E_DIR/run"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  export HOME="$E2E_DIR/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
    --load="module-null-sink sink_name=e2e" --load="module-native-protocol-unix" \
    ${E2E_PULSE_EXTRA:-} --log-target="file:$E2E_DIR/pulse.log" >/dev/null 2>&1
  local i
  for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || { echo "no sound server"; exit 1; }
  # An idle null sink runs with seconds of latency: keep a silent low-latency
  # stream on it, as a desktop's sounds would.
  pacat -p --raw --latency-msec=20 </dev/zero &
  E2E_PIDS+=($!)
}

# No sound server at all: an empty runtime folder, nothing listening.
e2e_no_pulse() {
  export XDG_RUNTIME_DIR="$E2E_DIR/silent"
  export HOME="$E2E_DIR/home"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset PULSE_SERVER PULSE_RUNTIME_PATH
  export PULSE_CLIENTCONFIG="$E2E_DIR/client.conf"
  printf 'autospawn = no\n' >"$PULSE_CLIENTCONFIG"
}

# Records the sink's monitor into $E2E_DIR/sink.raw (mono s16le 44100).
e2e_record_start() {
  parec -d e2e.monitor --raw --format=s16le --channels=1 --rate=44100 >"$E2E_DIR/sink.raw" 2>/dev/null &
  E2E_REC=$!
  E2E_PIDS+=($E2E_REC)
}
e2e_record_stop() {
  kill "$E2E_REC" 2>/dev/null || true
  wait "$E2E_REC" 2>/dev/null || true
}
# The loudest sample recorded.
e2e_record_peak() {
  python3 - "$E2E_DIR/sink.raw" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
n = len(d) // 2
print(max((abs(v) for v in struct.unpack('<%dh' % n, d[:2 * n])), default=0))
PY
}

# Starts the program; its output goes to $E2E_DIR/out.log.
e2e_start_game() {
  # Always the X server started here, whatever platform the caller's session names.
  QT_QPA_PLATFORM=xcb "$GAME" >"$E2E_DIR/out.log" 2>&1 &
  GAME_PID=$!
  E2E_PIDS+=($GAME_PID)
}

# Waits until the game's window is mapped; prints its id.
e2e_wait_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Tiribambo - Zimbaru$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits for the game to end; prints its exit status.
e2e_wait_exit() {
  local i
  for i in $(seq 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$GAME_PID" 2>/dev/null; then echo "still-running"; return; fi
  local st=0
  wait "$GAME_PID" || st=$?
  echo "$st"
}

# Screen pixel of a point given in twips inside picFundo, on the 1024 x 768
# screen, where the game places picFundo at 1805, 1205 twips.
px() { echo $(( (1805 + $1) / 15 )) $(( (1205 + $2) / 15 )); }

# Screen pixels of a point of an activity panel (twips; panels lie at 390,
# 350 in picFundo).
panel() { px $(( 390 + $1 )) $(( 350 + $2 )); }
# The same in screen pixels from the panel's corner (pixel 146, 103) where a
# control rounds its own place: sx and sy for a left and a top in twips.
PX0=146
PY0=103
sx() { echo $(( PX0 + ($1 * 2 + 15) / 30 )); }
sy() { echo $(( PY0 + ($1 * 2 + 15) / 30 )); }

# The real pointer: a move (then a quarter second), a click at a screen
# point (then $3 seconds, 0.4 by default).
go() { xdotool mousemove "$@"; sleep 0.25; }
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.4}"; }
# "Voltar ao Menu" (then $1 seconds), and the window's "X".
voltar() { local x y; read -r x y < <(px 9460 7760); click "$x" "$y" "${1:-0.4}"; }
close_x() { local x y; read -r x y < <(px 11370 180); xdotool mousemove "$x" "$y" click 1; }

# The menu's six icons (their middles in twips of the panel), the names of
# their activities and the backdrops these show; open_icon clicks icon $1
# and waits $2 seconds (0.8 by default).
icons=("2085 2775" "5445 2430" "9045 3202" "1807 5700" "5445 5205" "8940 6030")
names=(mosca comosele peixe quem somanimal contar)
backdrops=(picMosca picComosele picPeixe picQuem picSom picContar)
open_icon() { local ix iy x y; read -r ix iy <<<"${icons[$1]}"; read -r x y < <(panel "$ix" "$iy"); click "$x" "$y" "${2:-0.8}"; }

# Waits until $2 seconds after the time $1 (date +%s.%N).
sleep_until() { local d; d=$(awk -v a="$(date +%s.%N)" -v b="$1" -v t="$2" 'BEGIN{d = b + t - a; if (d < 0) d = 0; printf "%.2f", d}'); sleep "$d"; }

e2e_screenshot() { import -window root "$1" 2>/dev/null; }
# A copy into $E2E_KEEP, where the caller names one.
keep() { cp "$1" "${E2E_KEEP:-/nonexistent}/" 2>/dev/null || true; }
# A screenshot as $E2E_DIR/$1.png, kept.
shot() { e2e_screenshot "$E2E_DIR/$1.png"; keep "$E2E_DIR/$1.png"; }
# How far two pictures are apart (RMSE, 0 to 65535).
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | awk '{print int($1)}'; }

# Which activity backdrop the panel area of a screenshot shows: the name of
# the design picture nearest to it (by RMSE), among the six activities'.
e2e_panel_shown() {
  local shot=$1 best="" bestd=999999 name d crop="$E2E_DIR/panel-crop.png"
  convert "$shot" -crop 719x487+146+104 +repage "$crop"
  for name in "${backdrops[@]}"; do
    d=$(rmse "$crop" "$E2E_ASSETS/design/$name.jpg")
    if [ "$d" -lt "$bestd" ]; then bestd=$d; best=$name; fi
  done
  echo "$best"
}

# The program writes its picture file beside itself: a copy of our own, as
# $GAME, whose picture file is $tmpgif.
e2e_own_copy() {
  mkdir -p "$E2E_DIR/bin"
  cp "$1" "$E2E_DIR/bin/tiribambo"
  GAME="$E2E_DIR/bin/tiribambo"
  tmpgif="$E2E_DIR/bin/tmp.gif"
}
# A private screen and sound server, and the game's window on them.
e2e_start_all() {
  e2e_start_x
  e2e_start_pulse
  e2e_start_game
  e2e_wait_window >/dev/null || { fail "no window"; e2e_finish; }
}

# ---------------------------------------------------------------- what the activities show

# The syllables: the ribbon's caption on a screenshot $E2E_DIR/$1.png (the
# dark letters of the label's box, enlarged, read as capitals and hyphens
# with the spaces left out), and the stages a say shows for a name, then the
# whole word.
caption() {
  local x y
  read -r x y < <(panel 3960 6400)
  convert "$E2E_DIR/$1.png" -crop "193x33+$x+$y" +repage -colorspace gray -threshold 45% \
    -resize 400% -bordercolor white -border 40 "$E2E_DIR/ocr-$1.png"
  tesseract "$E2E_DIR/ocr-$1.png" - -l por --psm 7 -c tessedit_char_whitelist='ABCDEFGHIJKLMNOPQRSTUVWXYZ-' 2>/dev/null |
    tr -dc 'A-Z-'
}
stages() {
  case "$1" in
    RATO) echo "RA RA-TO RATO" ;; VACA) echo "VA VA-CA VACA" ;; CAVALO) echo "CA CA-VA CA-VA-LO CAVALO" ;;
    FOCA) echo "FO FO-CA FOCA" ;; MACACO) echo "MA MA-CA MA-CA-CO MACACO" ;; TATU) echo "TA TA-TU TATU" ;;
    ARARA) echo "A A-RA A-RA-RA ARARA" ;;
  esac
}

# The fish: the columns of the panel's sky on screenshot $1 (between the
# title's bottom, row 64, and the aquarium's top) that differ from the
# backdrop; prints the leftmost and rightmost, or nothing.
fish_columns() {
  convert "$1" -crop "719x230+$PX0+$(( PY0 + 70 ))" +repage -depth 8 rgb:"$E2E_DIR/sky.rgb"
  convert "$E2E_ASSETS/design/picPeixe.jpg" -crop 719x230+0+70 +repage -depth 8 rgb:"$E2E_DIR/sky0.rgb"
  python3 - "$E2E_DIR/sky.rgb" "$E2E_DIR/sky0.rgb" <<'PY'
import sys
a = open(sys.argv[1], 'rb').read()
b = open(sys.argv[2], 'rb').read()
W, H = 719, 230
cols = []
for x in range(W):
    n = 0
    for y in range(H):
        j = 3 * (y * W + x)
        if abs(a[j] - b[j]) + abs(a[j + 1] - b[j + 1]) + abs(a[j + 2] - b[j + 2]) > 90:
            n += 1
    if n >= 6:
        cols.append(x)
if cols:
    print(cols[0], cols[-1])
PY
}

# The quiz: its animals, its covers' places and each cover's piece's place
# (twips of the panel).  piece_at tells which animal's piece shows where
# cover $2 stood in screenshot $1: the piece whose picture matches that spot
# best; it prints the name and the error.
quiz_animals=(CACHORRO ELEFANTE GIRAFA LEAO MACACO PINGUIM URSO)
cover_left=(1200 3360 5520); cover_top=(1320 3360 5400)
piece_left=(570 2250 4400 570 2160 4170 570 2080 4420)
piece_top=(680 675 675 2430 2250 2250 4360 4680 4370)
piece_at() {
  local shot=$1 i=$2 best="" bestd=999999 a d
  local cl=${cover_left[$((i % 3))]} ct=${cover_top[$((i / 3))]}
  local dx=$(( ($cl * 2 + 15) / 30 - (${piece_left[$i]} * 2 + 15) / 30 ))
  local dy=$(( ($ct * 2 + 15) / 30 - (${piece_top[$i]} * 2 + 15) / 30 ))
  convert "$shot" -crop "39x38+$(sx "$cl")+$(sy "$ct")" +repage "$E2E_DIR/spot.png"
  for a in "${quiz_animals[@]}"; do
    convert "$E2E_ASSETS/QUEM/$a$((i + 1)).gif" -background white -flatten -crop "39x38+$dx+$dy" +repage "$E2E_DIR/want.png"
    d=$(rmse "$E2E_DIR/spot.png" "$E2E_DIR/want.png")
    if [ "$d" -lt "$bestd" ]; then bestd=$d; best=$a; fi
  done
  echo "$best $bestd"
}

# The sounds board: the colour of a screen pixel of a screenshot, as
# "r,g,b"; and, on a screenshot taken as $1, what lies where the balloon's
# red back shows, left of its text: "balloon", "farm" (the backdrop's own
# pixel there) or the colour found.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]\n" info:; }
balloon() {
  local bx by fr fg fb r g b
  read -r bx by < <(panel 4620 1365)
  IFS=, read -r fr fg fb < <(pixel "$E2E_ASSETS/design/picSom.jpg" $(( 4620 / 15 )) $(( 1365 / 15 )))
  shot "$1"
  IFS=, read -r r g b < <(pixel "$E2E_DIR/$1.png" "$bx" "$by")
  if [ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ]; then echo balloon
  elif [ $(( (r - fr) * (r - fr) + (g - fg) * (g - fg) + (b - fb) * (b - fb) )) -lt 300 ]; then echo farm
  else echo "$r,$g,$b"; fi
}

# The counting game.  digits reads the digits of a label's box, in twips of
# the panel, from a screenshot $E2E_DIR/$1.png: the pixels of the given
# colour become black on white with a margin (the digits are 48 pixels tall
# already); a second and a third look, halved or thickened, where the first
# reads nothing.  pen_count is the pen's count, white on its sign.
digits() { # shot left top width height fx-test
  local x y w h look r
  read -r x y < <(panel "$2" "$3")
  w=$(( $4 / 15 )); h=$(( $5 / 15 ))
  for look in "-bordercolor white -border 20" "-resize 50% -bordercolor white -border 10" \
              "-morphology Erode Disk:1 -bordercolor white -border 20"; do
    # shellcheck disable=SC2086
    convert "$E2E_DIR/$1.png" -crop "${w}x${h}+${x}+${y}" +repage -fx "$6 ? 0 : 1" $look "$E2E_DIR/ocr.png"
    r=$(tesseract "$E2E_DIR/ocr.png" - --psm 7 -c tessedit_char_whitelist=0123456789 2>/dev/null | tr -dc '0-9')
    [ -n "$r" ] && break
  done
  echo "$r"
}
pen_count() { digits "$1" 9720 6360 855 735 'r>0.85 && g>0.85 && b>0.85'; }
# A drag with the left button from one panel point to another, in small steps.
drag() { # from-left from-top to-left to-top
  local x0 y0 x1 y1 i cmd=()
  read -r x0 y0 < <(panel "$1" "$2")
  read -r x1 y1 < <(panel "$3" "$4")
  cmd+=(mousemove "$x0" "$y0" sleep 0.1 mousedown 1 sleep 0.1)
  for i in $(seq 1 12); do
    cmd+=(mousemove $(( x0 + (x1 - x0) * i / 12 )) $(( y0 + (y1 - y0) * i / 12 )) sleep 0.03)
  done
  cmd+=(sleep 0.1 mouseup 1)
  xdotool "${cmd[@]}"
  sleep 0.4
}

# The fly game, played with the real pointer from its opening: sweeps over
# the panel, a screenshot $E2E_DIR/$1N.png after the Nth, until the result
# text shows (large yellow letters).  Sets $ended to the sweep after which
# it showed (0 if none of 12 did), $before and $now to the yellow counts.
yellow() { convert "$1" -crop 569x313+226+192 -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:int(mean*w*h)]' info:; }
sweep_flies() {
  local pass row col cmd
  e2e_screenshot "$E2E_DIR/${1}0.png"
  before=$(yellow "$E2E_DIR/${1}0.png")
  now=$before
  ended=0
  for pass in $(seq 12); do
    cmd=()
    for row in $(seq 184 7 590); do
      for col in $(seq 148 9 862); do cmd+=(mousemove "$col" "$row"); done
    done
    xdotool "${cmd[@]}"
    e2e_screenshot "$E2E_DIR/$1$pass.png"
    now=$(yellow "$E2E_DIR/$1$pass.png")
    if [ "$now" -gt $(( before + 3000 )) ]; then ended=$pass; break; fi
  done
}

e2e_finish() {
  if [ "$E2E_FAILED" -ne 0 ]; then
    echo "--- game output"; cat "$E2E_DIR/out.log" 2>/dev/null || true
    exit 1
  fi
  echo "all checks passed"
}
