#!/usr/bin/env bash
# Makes every sound of Tiribambo from the recipes below, into assets/SOM and
# assets/COMOSELE.  Needs espeak-ng, sox and a C++ compiler; --sheet also needs
# ImageMagick's montage.  See README.md beside this script.
#
#   tools/sounds/make-sounds.sh                  make all 26 sounds
#   tools/sounds/make-sounds.sh VACA GATO        make only these
#   tools/sounds/make-sounds.sh --sheet FILE.png also draw a spectrogram sheet
#   tools/sounds/make-sounds.sh --check          only check the files as they are
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
SOM="$ROOT/assets/SOM"
COMOSELE="$ROOT/assets/COMOSELE"

SHEET=""
CHECK_ONLY=0
ONLY=()
while (($#)); do
    case "$1" in
        --sheet) SHEET=${2:?--sheet needs a file name}; shift 2 ;;
        --check) CHECK_ONLY=1; shift ;;
        -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) ONLY+=("$1"); shift ;;
    esac
done
if [[ -n "$SHEET" && "$SHEET" != /* ]]; then SHEET="$PWD/$SHEET"; fi

for tool in espeak-ng sox c++; do
    command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
c++ -O2 -std=c++20 -o "$WORK/sndtool" "$HERE/sndtool.cpp"
T="$WORK/sndtool"

R=44100            # the rate every recipe works at; each sound is resampled at the end
TARGET=-16         # loudness of every finished sound, LUFS (K-weighted, gated)
VOICE=pt-br+f3     # espeak-ng's own Brazilian voice, female variant
SOX=(sox -R -V2)   # -R: the same noise on every run; -V2: warnings (of clipping) only

# ---------------------------------------------------------------- helpers
#
# Work files are raw mono float32 at $R (*.f32): sndtool adds them up without
# clipping, and sox reads them with the format given in RAW.

RAW=(-t f32 -r "$R" -c 1)

calc() { awk "BEGIN { printf \"%.4f\", $* }"; }
len() { calc "$(stat -c %s "$1") / 4 / $R"; }

# syn OUT SECONDS key=value ...     -- a call or tone from sndtool (see sndtool.cpp)
syn() {
    local out=$1 dur=$2
    shift 2
    "$T" synth "$R" "$dur" "$@" >"$out"
}

# fx IN OUT effect ...              -- sox effects on a work file, with 6 dB of
# headroom and half a second more at the end, so that a reverb can die away
fx() {
    local in=$1 out=$2
    shift 2
    "${SOX[@]}" "${RAW[@]}" "$in" "${RAW[@]}" "$out" gain -6 pad 0 0.5 "$@"
}

# shape IN OUT effect ...           -- the same without the extra end, for a recipe
# that fades out by itself at a given time
shape() {
    local in=$1 out=$2
    shift 2
    "${SOX[@]}" "${RAW[@]}" "$in" "${RAW[@]}" "$out" gain -6 "$@"
}

# noise OUT SECONDS KIND effect ... -- sox's white/pink/brown noise
noise() {
    local out=$1 dur=$2 kind=$3
    shift 3
    "${SOX[@]}" -n "${RAW[@]}" "$out" synth "$dur" "$kind" gain -6 "$@"
}

# mix OUT FILE@SECONDS[*GAIN] ...   -- lays each file in at its time and adds them up
mix() {
    local out=$1
    shift
    "$T" mix "$R" "$@" >"$out"
}

# speak OUT SPEED PITCH TEXT [effect ...]  -- Brazilian Portuguese, slow and warm,
# with the silence before and after cut away
speak() {
    local out=$1 speed=$2 pitch=$3 text=$4
    shift 4
    espeak-ng -v "$VOICE" -s "$speed" -p "$pitch" -w "$WORK/espeak.wav" "$text"
    "${SOX[@]}" "$WORK/espeak.wav" "${RAW[@]}" "$out" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse \
        highpass 90 equalizer 3200 1.2q -3 lowpass 7500 "$@"
}

# finish NAME TYPE RATE SECONDS IN   -- resample, fit the length, level, 8-bit
finish() {
    local name=$1 type=$2 rate=$3 seconds=$4 in=$5
    local dir="$ROOT/assets/$type"
    local samples
    samples=$(awk "BEGIN { printf \"%d\", $seconds * $rate + 0.5 }")
    mkdir -p "$dir"
    "${SOX[@]}" "${RAW[@]}" "$in" -t f32 - highpass 30 rate -v "$rate" |
        "$T" finish "$rate" "$samples" "$TARGET" "$dir/$name.wav"
}

# ---------------------------------------------------------------- the calls

make_VACA() {  # a long low moo: "mmm" opening to "ooo", pitch up then down
    syn "$WORK/moo.f32" 1.15 wave=saw f0=0:100,0.32:138,0.7:124,1.12:84 \
        amp=0:0,0.1:0.5,0.28:1,0.85:0.85,1.14:0 vib=12 vibrate=5 wander=25 breath=0.06 \
        f1=0:260,0.25:430,0.85:400,1.1:300 b1=90 \
        f2=0:900,0.3:820,1.1:700 b2=140 g2=0.55 \
        f3=2300 b3=300 g3=0.08
    fx "$WORK/moo.f32" "$WORK/VACA.f32" lowpass 1800 reverb 15 50 40
    finish VACA SOM 11025 1.18 "$WORK/VACA.f32"
}

bark() {  # bark OUT F0 : a short punchy "au"
    local f=$1
    syn "$2" 0.17 wave=saw f0=0:"$(calc "$f*0.8")",0.025:"$(calc "$f*1.15")",0.16:"$(calc "$f*0.62")" \
        amp=0:0,0.004:1,0.04:0.8,0.1:0.4,0.17:0 breath=0.7 wander=90 trem=0.35 tremrate=45 \
        f1=0:750,0.16:430 b1=160 f2=0:1350,0.16:850 b2=220 g2=0.7 f3=2700 b3=450 g3=0.25
}
make_CACHORRO() {  # "au au"
    bark 560 "$WORK/b1.f32"
    bark 500 "$WORK/b2.f32"
    mix "$WORK/barks.f32" "$WORK/b1.f32@0.02" "$WORK/b2.f32@0.36*0.9"
    fx "$WORK/barks.f32" "$WORK/CACHORRO.f32" overdrive 6 8 lowpass 4000 reverb 10 50 30
    finish CACHORRO SOM 11025 0.78 "$WORK/CACHORRO.f32"
}

make_GATO() {  # "miau": "i" opening to "a" closing to "u", pitch up then down
    syn "$WORK/GATO.f32" 0.77 wave=saw f0=0:470,0.28:740,0.5:680,0.76:430 \
        amp=0:0,0.04:0.45,0.1:1,0.55:0.9,0.76:0 vib=25 vibrate=6 wander=20 breath=0.08 \
        f1=0:320,0.22:880,0.5:820,0.72:420 b1=120 \
        f2=0:2500,0.2:1750,0.5:1350,0.72:850 b2=180 g2=0.75 \
        f3=3100 b3=350 g3=0.3
    finish GATO SOM 22050 0.79 "$WORK/GATO.f32"
}

make_OVELHA() {  # "bééé": an open "e" that trembles
    syn "$WORK/bleat.f32" 0.86 wave=saw f0=0:290,0.12:350,0.6:335,0.85:290 \
        amp=0:0,0.035:1,0.6:0.8,0.85:0 vib=70 vibrate=8 trem=0.55 tremrate=8 wander=30 breath=0.15 \
        f1=0:300,0.06:620 b1=110 f2=0:1400,0.06:1850 b2=170 g2=0.8 f3=2650 b3=300 g3=0.35
    fx "$WORK/bleat.f32" "$WORK/OVELHA.f32" lowpass 4500 reverb 10 50 30
    finish OVELHA SOM 11025 0.90 "$WORK/OVELHA.f32"
}

quack() {  # quack OUT SECONDS : a nasal, buzzing "quá"
    local d=$2
    syn "$1" "$d" wave=pulse duty=0.2 f0=0:250,0.04:295,"$d":215 \
        amp=0:0,0.012:1,"$(calc "$d*0.55")":0.8,"$d":0 breath=0.2 trem=0.3 tremrate=32 wander=50 \
        f1=0:700,0.05:1050,"$d":950 b1=130 f2=0:1800,0.05:2250 b2=220 g2=0.6 f3=3200 b3=400 g3=0.2
}
make_PATO() {  # "quá quá quá"
    quack "$WORK/q1.f32" 0.2
    quack "$WORK/q2.f32" 0.32
    mix "$WORK/quacks.f32" "$WORK/q1.f32@0.02" "$WORK/q1.f32@0.3*0.95" "$WORK/q2.f32@0.62"
    fx "$WORK/quacks.f32" "$WORK/PATO.f32" highpass 350 overdrive 4 10 reverb 10 50 30
    finish PATO SOM 11025 1.10 "$WORK/PATO.f32"
}

make_GALO() {  # "có-có-ri-cóóó": three short rising notes, then a long cry up and down
    syn "$WORK/crow.f32" 1.52 wave=saw \
        f0=0:480,0.06:600,0.12:540,0.19:600,0.25:720,0.31:650,0.38:720,0.45:900,0.52:820,0.6:860,0.82:1010,1.2:900,1.5:640 \
        amp=0:0,0.015:0.8,0.1:0.8,0.125:0,0.19:0,0.205:0.85,0.29:0.85,0.315:0,0.38:0,0.395:0.95,0.5:0.95,0.525:0,0.6:0,0.65:1,1.2:0.85,1.5:0 \
        vib=35 vibrate=9 wander=60 breath=0.35 \
        f1=0:600,0.6:850 b1=200 f2=0:1100,0.6:1700 b2=300 g2=0.8 f3=3000 b3=450 g3=0.3
    fx "$WORK/crow.f32" "$WORK/GALO.f32" overdrive 5 8 lowpass 4500 reverb 12 50 40
    finish GALO SOM 11025 1.61 "$WORK/GALO.f32"
}

hoot() {  # hoot OUT SECONDS F0 : a soft, low "huu"
    local d=$2 f=$3
    syn "$1" "$d" wave=sine f0=0:"$(calc "$f*0.93")",0.07:"$f","$d":"$(calc "$f*0.9")" \
        amp=0:0,0.07:1,"$(calc "$d*0.6")":0.85,"$d":0 vib=8 vibrate=5 breath=0.04 \
        f1="$f" b1=250 f2="$(calc "$f*2")" b2=300 g2=0.25
}
make_CORUJA() {  # "hu-huu" in the night
    hoot "$WORK/h1.f32" 0.28 370
    hoot "$WORK/h2.f32" 0.6 355
    mix "$WORK/hoots.f32" "$WORK/h1.f32@0.05" "$WORK/h2.f32@0.55"
    fx "$WORK/hoots.f32" "$WORK/CORUJA.f32" lowpass 1500 reverb 20 50 60 0 10 -6
    finish CORUJA SOM 44100 1.35 "$WORK/CORUJA.f32"
}

chirp() {  # chirp OUT SECONDS LOW HIGH : a bird's "piu", up fast then down
    syn "$1" "$2" wave=sine f0=0:"$3",0.035:"$4","$2":"$(calc "$3*0.85")" \
        amp=0:0,0.01:1,"$(calc "$2*0.6")":0.7,"$2":0 vib=90 vibrate=32
}
make_PASSARO() {  # "piu piu"
    chirp "$WORK/c1.f32" 0.2 2900 4300
    chirp "$WORK/c2.f32" 0.24 2800 4200
    mix "$WORK/chirps.f32" "$WORK/c1.f32@0.05" "$WORK/c2.f32@0.42"
    fx "$WORK/chirps.f32" "$WORK/PASSARO.f32" reverb 20 50 50
    finish PASSARO SOM 11025 0.87 "$WORK/PASSARO.f32"
}

make_SAPO() {  # a frog's "croac": a low buzz in quick pulses
    syn "$WORK/croak.f32" 0.27 wave=square f0=0:150,0.27:105 \
        amp=0:0,0.015:1,0.18:0.8,0.27:0 trem=0.85 tremrate=28 wander=40 breath=0.1 \
        f1=0:380,0.12:700,0.27:480 b1=140 f2=1250 b2=250 g2=0.5 f3=2400 b3=400 g3=0.15
    fx "$WORK/croak.f32" "$WORK/SAPO.f32" overdrive 4 10 reverb 15 50 40
    finish SAPO SOM 32000 0.31 "$WORK/SAPO.f32"
}

make_MOSQUITOS() {  # a cloud of flies: five wavering buzzes that come and go
    local i f vr tr files=()
    local freqs=(204 216 229 241 249) vibs=(4.3 5.1 6.2 3.7 5.6) trems=(0.45 0.7 1.1 0.9 0.55)
    for i in 0 1 2 3 4; do
        f=${freqs[$i]} vr=${vibs[$i]} tr=${trems[$i]}
        syn "$WORK/fly$i.f32" 4.06 wave=saw seed=$((i + 3)) \
            f0=0:"$f",1.3:"$(calc "$f*1.06")",2.6:"$(calc "$f*0.95")",4.06:"$f" \
            vib=45 vibrate="$vr" wander=120 trem=0.75 tremrate="$tr" \
            f1=$((600 + 180 * i)) b1=500 f2=$((1700 + 200 * i)) b2=900 g2=0.6
        files+=("$WORK/fly$i.f32@0")
    done
    mix "$WORK/flies.f32" "${files[@]}"
    shape "$WORK/flies.f32" "$WORK/MOSQUITOS.f32" highpass 150 lowpass 4000 fade t 0.35 4.06 0.5
    finish MOSQUITOS SOM 11025 4.06 "$WORK/MOSQUITOS.f32"
}

# ---------------------------------------------------------------- the noises

make_POP() {  # a round "plop", pitch falling fast
    syn "$WORK/POP.f32" 0.038 wave=sine f0=0:1250,0.01:700,0.035:330 amp=0:0,0.002:1,0.012:0.6,0.037:0
    finish POP SOM 44100 0.04 "$WORK/POP.f32"
}

make_SLAP() {  # a flat hand on a table: a crack of noise and a small thump
    syn "$WORK/crack.f32" 0.05 wave=noise seed=11 amp=0:0,0.001:1,0.004:0.4,0.015:0.1,0.045:0 \
        f1=1600 b1=1400 f2=3200 b2=1500 g2=0.6
    syn "$WORK/thump.f32" 0.05 wave=sine f0=0:220,0.05:120 amp=0:0,0.002:1,0.015:0.3,0.05:0
    mix "$WORK/SLAP.f32" "$WORK/crack.f32@0" "$WORK/thump.f32@0*0.5"
    finish SLAP SOM 11025 0.06 "$WORK/SLAP.f32"
}

make_TUNK() {  # a dull knock on the floor: low, short, woody
    syn "$WORK/body.f32" 0.21 wave=sine f0=0:190,0.2:105 amp=0:0,0.003:1,0.03:0.45,0.09:0.15,0.21:0
    syn "$WORK/wood.f32" 0.08 wave=noise seed=12 amp=0:0,0.001:1,0.015:0.3,0.08:0 \
        f1=420 b1=90 f2=900 b2=200 g2=0.4
    mix "$WORK/knock.f32" "$WORK/body.f32@0" "$WORK/wood.f32@0*0.8"
    fx "$WORK/knock.f32" "$WORK/TUNK.f32" lowpass 1800 reverb 10 50 30
    finish TUNK SOM 11025 0.23 "$WORK/TUNK.f32"
}

make_SPLASH() {  # a fish into water: a burst of spray and a few bubbles
    syn "$WORK/spray.f32" 0.27 wave=noise seed=13 amp=0:0,0.004:1,0.05:0.6,0.27:0 \
        f1=0:2600,0.27:1100 b1=1800 f2=0:5000,0.2:3000 b2=2500 g2=0.5
    local i t f files=("$WORK/spray.f32@0")
    local times=(0.03 0.07 0.11 0.16 0.2) notes=(700 950 820 1150 1000)
    for i in 0 1 2 3 4; do
        t=${times[$i]} f=${notes[$i]}
        syn "$WORK/bub$i.f32" 0.05 wave=sine f0=0:"$f",0.05:"$(calc "$f*1.8")" amp=0:0,0.004:1,0.05:0
        files+=("$WORK/bub$i.f32@$t*0.35")
    done
    mix "$WORK/splash.f32" "${files[@]}"
    fx "$WORK/splash.f32" "$WORK/SPLASH.f32" reverb 20 50 50
    finish SPLASH SOM 22050 0.30 "$WORK/SPLASH.f32"
}

# claps OUT SECONDS SEED HAND RATE : one person clapping at about RATE a second
claps() {
    local out=$1 dur=$2 seed=$3 hand=$4 rate=$5 env
    env=$(awk -v d="$dur" -v s="$seed" -v r="$rate" 'BEGIN {
        srand(s); t = 0.02 + rand() * 0.2; printf "0:0"
        while (t < d - 0.06) {
            printf ",%.4f:0,%.4f:%.3f,%.4f:0.25,%.4f:0", t, t + 0.0015, 0.6 + 0.4 * rand(), t + 0.012, t + 0.045
            t += (1 / r) * (0.8 + 0.4 * rand())
        }
    }')
    syn "$out" "$dur" wave=noise seed="$seed" amp="$env" f1="$hand" b1=900 f2=$((hand * 2)) b2=1500 g2=0.4
}
make_APLAUSOS() {  # a room of people clapping, and a child's "iupi!"
    local i files=()
    local hands=(950 1150 1300 1500 1700 1850 1050 1400 1600 1250) rates=(4.2 4.8 3.9 5.3 4.5 5.0 4.1 4.7 5.6 4.4)
    for i in 0 1 2 3 4 5 6 7 8 9; do
        claps "$WORK/clap$i.f32" 2.56 $((20 + i)) "${hands[$i]}" "${rates[$i]}"
        files+=("$WORK/clap$i.f32@0*0.6")
    done
    mix "$WORK/crowd.f32" "${files[@]}"
    shape "$WORK/crowd.f32" "$WORK/crowd2.f32" reverb 30 50 70 fade t 0.15 2.56 0.7
    speak "$WORK/iupi.f32" 120 90 "Iupiii!" pitch 300
    mix "$WORK/APLAUSOS.f32" "$WORK/crowd2.f32@0" "$WORK/iupi.f32@0.12*0.8"
    finish APLAUSOS SOM 11025 2.56 "$WORK/APLAUSOS.f32"
}

# ---------------------------------------------------------------- the farm

cluck() {  # cluck OUT : a hen's short "có"
    syn "$1" 0.09 wave=saw f0=0:420,0.02:520,0.09:380 amp=0:0,0.005:1,0.09:0 breath=0.3 \
        f1=700 b1=160 f2=1500 b2=250 g2=0.6
}
make_FAZENDA() {  # a farm morning: birds all around, a hen, a cow far away
    local files=() i t
    # birds: a trill here, a "piu" there
    local times=(0.1 0.55 0.7 1.25 1.85 2.05 2.6 2.95) lows=(3000 2600 2700 3200 2800 3000 2500 3100)
    for i in 0 1 2 3 4 5 6 7; do
        chirp "$WORK/fb$i.f32" 0.12 "${lows[$i]}" "$(calc "${lows[$i]}*1.35")"
        files+=("$WORK/fb$i.f32@${times[$i]}*0.55")
    done
    for t in 1.5 1.58 1.66 1.74; do
        chirp "$WORK/tr.f32" 0.06 3500 4400
        cp "$WORK/tr.f32" "$WORK/tr$t.f32"
        files+=("$WORK/tr$t.f32@$t*0.4")
    done
    # the hen
    cluck "$WORK/hen.f32"
    for t in 0.35 0.5 0.62 2.3 2.42; do files+=("$WORK/hen.f32@$t*0.5"); done
    # the cow, far away
    syn "$WORK/farmoo.f32" 1.2 wave=saw f0=0:95,0.35:128,0.8:115,1.18:82 \
        amp=0:0,0.15:0.6,0.35:1,0.9:0.8,1.19:0 vib=10 breath=0.05 \
        f1=0:260,0.3:420,1.1:320 b1=90 f2=850 b2=140 g2=0.5
    fx "$WORK/farmoo.f32" "$WORK/farmoo2.f32" lowpass 900 reverb 70 50 100
    files+=("$WORK/farmoo2.f32@0.95*1.2")
    # a soft breeze under it all
    noise "$WORK/breeze.f32" 3.4 brownnoise lowpass 500 tremolo 0.3 40
    files+=("$WORK/breeze.f32@0*0.15")
    mix "$WORK/farm.f32" "${files[@]}"
    shape "$WORK/farm.f32" "$WORK/FAZENDA.f32" reverb 20 50 60 fade t 0.2 3.4 0.5
    finish FAZENDA SOM 11025 3.40 "$WORK/FAZENDA.f32"
}

# ---------------------------------------------------------------- speech

# note OUT HZ SECONDS : a soft plucked note, a little bell-like
note() {
    syn "$1" "$3" wave=tri f0="$2" amp=0:0,0.006:1,0.08:0.5,"$3":0
}

make_EH() {  # a right answer: a bright little run of notes and "Muito bem!"
    note "$WORK/n1.f32" 1047 0.25
    note "$WORK/n2.f32" 1319 0.25
    note "$WORK/n3.f32" 1568 0.4
    speak "$WORK/bem.f32" 118 82 "Muito bem!"
    mix "$WORK/EH.f32" "$WORK/n1.f32@0.01*0.35" "$WORK/n2.f32@0.09*0.35" "$WORK/n3.f32@0.17*0.35" \
        "$WORK/bem.f32@0.3"
    finish EH SOM 11025 1.61 "$WORK/EH.f32"
}

make_AH() {  # a wrong answer, said kindly: "ôôô", gliding down
    speak "$WORK/oh.f32" 95 60 "Ôôô..." tempo 0.85 bend 0.2,-300,0.6
    mix "$WORK/AH.f32" "$WORK/oh.f32@0.05"
    finish AH SOM 11025 1.18 "$WORK/AH.f32"
}

make_ENTRADA() {  # the greeting: a cheerful tune, then "Olá! Vamos brincar?"
    local files=() i
    local hz=(523 659 784 659 784 1047) at=(0 0.14 0.28 0.42 0.56 0.72) long=(0.3 0.3 0.3 0.3 0.3 0.6)
    for i in 0 1 2 3 4 5; do
        note "$WORK/t$i.f32" "${hz[$i]}" "${long[$i]}"
        files+=("$WORK/t$i.f32@$(calc "${at[$i]} + 0.03")*0.4")
    done
    speak "$WORK/ola.f32" 115 80 "Olá!"
    speak "$WORK/vamos.f32" 118 78 "Vamos brincar?"
    files+=("$WORK/ola.f32@1.0" "$WORK/vamos.f32@$(calc "1.0 + $(len "$WORK/ola.f32") + 0.22")")
    mix "$WORK/ENTRADA.f32" "${files[@]}"
    finish ENTRADA SOM 11025 3.38 "$WORK/ENTRADA.f32"
}

# word NAME SECONDS WORD SYLLABLE... : "ca... va... lo... cavalo!", with the
# pauses stretched so that the whole fills SECONDS.  The voice starts slow and
# speeds up only as much as it must to leave a pause of 0.25 s or more.
word() {
    local name=$1 seconds=$2 whole=$3
    shift 3
    local files=() n syl total gap at speed lead=0.1 tail=0.22
    for speed in 100 110 120 130 140 150; do
        n=0 total=0
        for syl in "$@"; do
            speak "$WORK/syl$n.f32" "$speed" 74 "$syl"
            total=$(calc "$total + $(len "$WORK/syl$n.f32")")
            n=$((n + 1))
        done
        speak "$WORK/whole.f32" "$((speed + 10))" 78 "$whole!"
        total=$(calc "$total + $(len "$WORK/whole.f32")")
        # n - 1 pauses between the syllables and a longer one (x1.4) before the word
        gap=$(calc "($seconds - $lead - $tail - $total) / ($n - 1 + 1.4)")
        if awk "BEGIN { exit !($gap >= 0.25) }"; then break; fi
    done
    if awk "BEGIN { exit !($gap < 0.25) }"; then
        echo "make-sounds: $name does not fit in ${seconds}s" >&2
        exit 1
    fi
    at=$lead
    for ((i = 0; i < n; i++)); do
        files+=("$WORK/syl$i.f32@$at")
        at=$(calc "$at + $(len "$WORK/syl$i.f32") + $gap")
    done
    at=$(calc "$at + 0.4 * $gap")
    files+=("$WORK/whole.f32@$at")
    mix "$WORK/$name.f32" "${files[@]}"
    echo "  $name: voice at speed $speed, pauses of ${gap}s" >&2
    finish "$name" COMOSELE 22050 "$seconds" "$WORK/$name.f32"
}

# A syllable is written as it is said on its own: "lô" for the "lo" of
# "cavalo", and the tapped r of "arara" in espeak-ng's phonemes.
make_ARARAS() { word ARARAS 3.24 arara "a" "[[*'a]]" "[[*'a]]"; }
make_CAVALOS() { word CAVALOS 3.96 cavalo "ca" "va" "lô"; }
make_FOCAS() { word FOCAS 2.58 foca "fó" "ca"; }
make_MACACOS() { word MACACOS 3.65 macaco "ma" "ca" "cô"; }
make_RATOS() { word RATOS 2.58 rato "ra" "tô"; }
make_TATUS() { word TATUS 2.62 tatu "ta" "tu"; }
make_VACAS() { word VACAS 2.52 vaca "va" "ca"; }

# ---------------------------------------------------------------- run

ALL_SOM=(AH APLAUSOS CACHORRO CORUJA EH ENTRADA FAZENDA GALO GATO MOSQUITOS OVELHA PASSARO PATO
         POP SAPO SLAP SPLASH TUNK VACA)
ALL_COMOSELE=(ARARAS CAVALOS FOCAS MACACOS RATOS TATUS VACAS)

if ((CHECK_ONLY == 0)); then
    if ((${#ONLY[@]} == 0)); then ONLY=("${ALL_SOM[@]}" "${ALL_COMOSELE[@]}"); fi
    for name in "${ONLY[@]}"; do
        name=${name^^}
        declare -F "make_$name" >/dev/null || { echo "make-sounds: no recipe for $name" >&2; exit 2; }
        "make_$name"
    done
fi

FILES=()
for name in "${ALL_SOM[@]}"; do FILES+=("$SOM/$name.wav"); done
for name in "${ALL_COMOSELE[@]}"; do FILES+=("$COMOSELE/$name.wav"); done
echo
"$T" info "${FILES[@]}"

if ((CHECK_ONLY)); then
    for f in "${FILES[@]}"; do
        echo "== ${f#"$ROOT"/}"
        sox --i "$f" | grep -E 'Sample Rate|Precision|Duration|Encoding'
        sox "$f" -n stat 2>&1 | grep -E 'Maximum amplitude|Minimum amplitude|RMS +amplitude'
    done
fi

if [[ -n "$SHEET" ]]; then
    command -v montage >/dev/null || { echo "make-sounds: montage (ImageMagick) is missing" >&2; exit 1; }
    pics=()
    for f in "${FILES[@]}"; do
        base=$(basename "$(dirname "$f")")-$(basename "$f" .wav)
        sox "$f" -n spectrogram -x 420 -y 160 -z 80 -t "$base" -o "$WORK/$base.png"
        pics+=("$WORK/$base.png")
    done
    montage "${pics[@]}" -tile 4x -geometry +4+4 "$SHEET"
    echo "spectrogram sheet: $SHEET"
fi
