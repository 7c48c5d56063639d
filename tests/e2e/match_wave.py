#!/usr/bin/env python3
# Tells which of the catalogue's waves a recording of the sink holds: each
# wave's loudest 0.4 s against the recording, wherever it fits best.
# Usage: match_wave.py RECORDING.raw (mono s16le 44100) WAVE.wav...
# Prints the best two as "NAME score NAME score", each name the wave's file
# name without ".wav", each score the cosine of the best fit (1 is the wave
# itself).
import array, math, os, sys, wave

recording, waves = sys.argv[1], sys.argv[2:]
RATE = 44100  # what the sink records
STEP = 4     # the search runs at 11025 samples a second, each the mean of four
FRAME = 110  # 10 ms frames for the coarse alignment
WINDOW = 40  # frames: the loudest 0.4 s of a call, matched sample by sample

def record(path):
    a = array.array('h')
    with open(path, 'rb') as f:
        a.frombytes(f.read())
    return list(a)

def wave_at_sink_rate(path):
    # the catalogue's wave brought to the sink's rate by straight lines
    # between its samples
    with wave.open(path) as w:
        rate, width, raw = w.getframerate(), w.getsampwidth(), w.readframes(w.getnframes())
    if width == 1:
        x = [v - 128 for v in raw]
    else:
        a = array.array('h')
        a.frombytes(raw)
        x = list(a)
    out = []
    for i in range(int(len(x) * RATE / rate)):
        t = i * rate / RATE
        k = int(t)
        b = x[k + 1] if k + 1 < len(x) else x[k]
        out.append(x[k] + (b - x[k]) * (t - k))
    return out

def decimate(a):
    return [sum(a[k * STEP:(k + 1) * STEP]) / STEP for k in range(len(a) // STEP)]

def envelope(x):
    return [math.sqrt(sum(v * v for v in x[k:k + FRAME]) / FRAME) for k in range(0, len(x) - FRAME + 1, FRAME)]

def ncc(a, b):
    # normalised correlation of two equally long runs, means removed
    n = len(a)
    ma, mb = sum(a) / n, sum(b) / n
    sab = sum((p - ma) * (q - mb) for p, q in zip(a, b))
    saa = sum((p - ma) ** 2 for p in a)
    sbb = sum((q - mb) ** 2 for q in b)
    return sab / math.sqrt(saa * sbb) if saa > 0 and sbb > 0 else 0.0

def cos(seg, piece):
    dot = sum(p * q for p, q in zip(seg, piece))
    e = sum(p * p for p in seg) * sum(q * q for q in piece)
    return dot / math.sqrt(e) if dot > 0 and e > 0 else 0.0

class Sound:
    def __init__(self, full):
        self.full = full
        self.low = decimate(self.full)
        self.env = envelope(self.low)

def best(rec, ref):
    # Where the call's loudness best fits the recording; then its loudest
    # stretch against the recording around that place, sample by sample at
    # the low rate, and last at the full rate around the best of those.
    if len(ref.env) > len(rec.env):
        return 0.0
    n = len(ref.env)
    lag = max(range(len(rec.env) - n + 1), key=lambda o: ncc(rec.env[o:o + n], ref.env))
    w = min(WINDOW, n)
    start = max(range(n - w + 1), key=lambda k: sum(ref.env[k:k + w]))
    piece = ref.low[start * FRAME:(start + w) * FRAME]
    at = (lag + start) * FRAME
    # Every low-rate offset, and a wide full-rate search round the best: a
    # high call (the bird's, near 4 kHz) has under three low-rate samples to
    # its period, so the low rate only tells where the fit lies within a few
    # of them.
    offsets = range(max(0, at - 3 * FRAME), min(len(rec.low) - len(piece), at + 3 * FRAME) + 1)
    o = max(offsets, key=lambda o: cos(rec.low[o:o + len(piece)], piece))
    piece = ref.full[start * FRAME * STEP:(start + w) * FRAME * STEP]
    fine = range(max(0, (o - 6) * STEP), min(len(rec.full) - len(piece), (o + 6) * STEP) + 1)
    return max(cos(rec.full[k:k + len(piece)], piece) for k in fine)

# The call of every wave named, by the wave's name, and the best two.
rec = Sound(record(recording))
scores = {os.path.basename(p)[:-4]: best(rec, Sound(wave_at_sink_rate(p))) for p in waves}
ranked = sorted(scores, key=scores.get, reverse=True)
print(ranked[0], f"{scores[ranked[0]]:.3f}", ranked[1], f"{scores[ranked[1]]:.3f}")
