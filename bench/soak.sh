#!/usr/bin/env bash
# Soak: the real program played for a long time with random real input.
# Under Xvfb (1024 x 768) and a private PulseAudio null sink, a random hand
# (xdotool) goes from activity to activity through the menu and, in each,
# moves, clicks, double-clicks and drags with either button, mashes keys,
# calls the entry screen back with "?" and returns with "Voltar ao Menu".
# A first round opens every activity once, within the first minute, so that
# what each loads the first time is in the first figure.  It reports the
# program's resident memory and open file descriptors every minute; the
# growth from 1 minute to the end is the figure (goal: at most 5 MB).  Then
# it shows that the program still answers: a menu icon still lights on the
# screen under the pointer, and "X" still ends it with status 0.
#   bench/soak.sh BUILD_DIR [MINUTES]     (10 minutes by default)
set -euo pipefail
build=${1:-build}
minutes=${2:-10}
game_bin="$build/src/tiribambo"
[ -x "$game_bin" ] || { echo "no $game_bin" >&2; exit 2; }
tmp=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]:-}"; do kill "$p" 2>/dev/null || true; done
  pulseaudio --kill 2>/dev/null || true
  sleep 0.2
  rm -rf "$tmp"
}
trap cleanup EXIT

for n in $(seq 261 290); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -noreset -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=":$n"
  for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 && break
done
xdpyinfo >/dev/null 2>&1 || { echo "no X server" >&2; exit 1; }

export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run"
export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
pulseaudio --daemonize=yes --exit-idle-time=-1 --disable-shm=yes -n \
  --load="module-null-sink sink_name=soak" --load="module-native-protocol-unix" >/dev/null 2>&1
for i in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "no sound server" >&2; exit 1; }

# The program writes its picture file beside itself: a copy of our own.
mkdir -p "$tmp/bin"
cp "$game_bin" "$tmp/bin/tiribambo"
QT_QPA_PLATFORM=xcb "$tmp/bin/tiribambo" >"$tmp/out.log" 2>&1 &
game=$!
pids+=($game)
for i in $(seq 100); do
  xdotool search --onlyvisible --name '^Tiribambo - Zimbaru$' >/dev/null 2>&1 && break
  sleep 0.05
done
sleep 3.5   # the entry screen gives way to the menu

# The hand, and the measurements at 1 minute and at the end.
status=0
python3 - "$game" "$minutes" "$tmp" <<'PY' || status=$?
import os, random, subprocess, sys, time

pid, minutes, tmp = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
rng = random.Random(int(os.environ.get("SOAK_SEED", "2026")))

def px(x, y):  # twips inside picFundo, placed at 1805, 1205 on 1024 x 768
    return (1805 + x) // 15, (1205 + y) // 15

def panel(x, y):  # twips inside a panel (at 390, 350 in picFundo)
    return px(390 + x, 350 + y)

ICONS = [(2085, 2775), (5445, 2430), (9045, 3202), (1807, 5700), (5445, 5205), (8940, 6030)]
VOLTAR, QUESTAO = px(9460, 7760), px(11340, 7800)

def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False)

def alive():
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().split(") ")[1][0] != "Z"
    except OSError:
        return False

def rss_kb():
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def fds():
    return len(os.listdir(f"/proc/{pid}/fd"))

def panel_point():
    return panel(rng.randrange(0, 10790), rng.randrange(0, 7300))

def action():
    r = rng.random()
    if r < 0.40:   # moves, a few in a row
        for _ in range(rng.randint(1, 8)):
            xdo("mousemove", *panel_point())
    elif r < 0.55:  # a click, a double click, now and then the right button
        b = 3 if rng.random() < 0.2 else 1
        xdo("mousemove", *panel_point(), "click", "--repeat", rng.choice([1, 1, 2]), "--delay", 60, b)
    elif r < 0.75:  # a drag with the left, the right or both buttons
        buttons = rng.choice([[1], [1], [1], [3], [1, 3], [2]])
        x, y = panel_point()
        args = ["mousemove", x, y]
        for b in buttons:
            args += ["mousedown", b]
        for _ in range(rng.randint(3, 25)):
            x = max(0, min(1023, x + rng.randint(-40, 40)))
            y = max(0, min(767, y + rng.randint(-30, 30)))
            args += ["mousemove", x, y, "sleep", 0.02]
        for b in buttons:
            args += ["mouseup", b]
        xdo(*args)
    elif r < 0.90:  # keys, mashed or held down (auto-repeat)
        key = rng.choice(["Left", "Right", "space", "a", "Return", "Shift_L", "Left", "Right"])
        if rng.random() < 0.3:
            xdo("keydown", key, "sleep", rng.uniform(0.3, 1.2), "keyup", key)
        else:
            xdo("key", "--repeat", rng.randint(1, 6), "--delay", 40, key)
    elif r < 0.93:  # "?" and back out of the entry screen
        xdo("mousemove", *QUESTAO, "click", 1)
        time.sleep(0.3)
        xdo("mousemove", *panel_point(), "click", 1)
    else:
        time.sleep(rng.uniform(0.2, 1.5))

def open_activity(i):
    xdo("mousemove", *VOLTAR, "click", 1)
    time.sleep(0.3)
    xdo("mousemove", *panel(*ICONS[i]), "click", 1)
    time.sleep(0.4)

start = time.monotonic()
end = start + minutes * 60
first = None
visits = [0] * 6
events = 0
# A first round visits every activity in a random order, so that the figure
# at 1 minute already holds what each one loads the first time.
first_round = rng.sample(range(6), 6)
next_minute = 1
while time.monotonic() < end and alive():
    i = first_round.pop() if first_round else rng.randrange(6)
    visits[i] += 1
    open_activity(i)
    stay = time.monotonic() + (rng.uniform(6, 8) if sum(visits) <= 6 else rng.uniform(8, 30))
    while time.monotonic() < min(stay, end) and alive():
        action()
        events += 1
        if next_minute < minutes and time.monotonic() - start >= 60 * next_minute:
            now = (rss_kb(), fds())
            if first is None:
                first = now
            print(f"after {next_minute} min: rss={now[0] / 1024:.1f} MB fds={now[1]}", flush=True)
            next_minute += 1
if not alive():
    print("FAIL: the program died during the soak")
    sys.exit(1)
last = (rss_kb(), fds())
print(f"after {minutes:g} min: rss={last[0] / 1024:.1f} MB fds={last[1]}")
print(f"input actions={events}; visits per activity (fly, syllables, fish, quiz, sounds, cows)={visits}")
if first:
    growth = (last[0] - first[0]) / 1024
    print(f"growth={growth:+.1f} MB ({'within' if growth <= 5 else 'OVER'} the 5 MB goal); fds {first[1]} -> {last[1]}")
# Back to the menu, its background under the pointer, then the sounds icon.
xdo("mouseup", 1, "mouseup", 2, "mouseup", 3)
xdo("mousemove", *VOLTAR, "click", 1)
time.sleep(0.5)
xdo("mousemove", *panel(3700, 6900))
time.sleep(0.5)
PY

# Still answering: the icon under the pointer lights on the screen.
shot() { import -window root -crop 150x150+434+375 +repage "$1" 2>/dev/null; }
shot "$tmp/plain.png"
read -r x y <<<"$(( (1805 + 390 + 5445) / 15 )) $(( (1205 + 350 + 5205) / 15 ))"
xdotool mousemove "$x" "$y"
sleep 0.5
shot "$tmp/lit.png"
d=$({ compare -metric AE "$tmp/plain.png" "$tmp/lit.png" null: 2>&1 || true; } | awk '{print int($1)}')
if [ "$d" -gt 500 ]; then echo "answering: the icon under the pointer lit ($d pixels changed)"; else echo "FAIL: no repaint under the pointer ($d)"; status=1; fi
xdotool mousemove $(( (1805 + 11370) / 15 )) $(( (1205 + 180) / 15 )) click 1
for i in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
st=0
wait "$game" || st=$?
if [ "$st" = 0 ]; then echo "X ended it with status 0"; else echo "FAIL: exit status $st"; status=1; fi
if [ -s "$tmp/out.log" ]; then echo "program output:"; head -c 2000 "$tmp/out.log"; fi
exit $status
