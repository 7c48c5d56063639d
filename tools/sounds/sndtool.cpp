// sndtool: the small helper behind make-sounds.sh.
//
//   sndtool synth RATE SECONDS [key=value ...]   > raw mono float32
//       A source (saw, square, pulse, sine, tri or noise) with a pitch contour,
//       vibrato, pitch wander, tremolo and breath noise, optionally shaped by up
//       to six band-pass formants whose centre, width and gain move over time;
//       scaled to a peak of 0.5.
//   sndtool mix RATE FILE@SECONDS[*GAIN] ...    > raw mono float32
//       Adds raw float files up, each laid in at its time, scaled to a peak of 0.7.
//   sndtool finish RATE SAMPLES TARGET_LUFS OUT.wav  < raw mono float32
//       Fits the sound to SAMPLES (pads with silence, or trims with a fade),
//       brings it to TARGET_LUFS (K-weighted, gated), limits the peaks to
//       -1 dBFS, fades in and out and writes 8-bit unsigned PCM with a plain
//       44-byte header.
//   sndtool info FILE.wav ...
//       Checks the header of each file and prints its figures; exits 1 if any
//       file is not a plain 8-bit mono PCM wave.
//
// A contour is "VALUE" or "T:VALUE,T:VALUE,..." (T in seconds): linear between
// the points and held before the first and after the last.  Pitch and formant
// centres move in log frequency, everything else linearly.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

[[noreturn]] void fail(const std::string& why) {
    std::cerr << "sndtool: " << why << "\n";
    std::exit(2);
}

double toNumber(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') fail("not a number: '" + s + "'");
    return v;
}

class Contour {
public:
    Contour() = default;
    Contour(const std::string& text, bool logScale) : log_(logScale) {
        std::stringstream ss(text);
        std::string item;
        while (std::getline(ss, item, ',')) {
            const auto colon = item.find(':');
            double t = 0, v = 0;
            if (colon == std::string::npos) {
                v = toNumber(item);
            } else {
                t = toNumber(item.substr(0, colon));
                v = toNumber(item.substr(colon + 1));
            }
            if (log_ && v <= 0) fail("a frequency must be above zero: " + text);
            if (!pts_.empty() && t < pts_.back().first) fail("times must not go back: " + text);
            pts_.emplace_back(t, log_ ? std::log(v) : v);
        }
        if (pts_.empty()) fail("empty contour");
    }
    bool empty() const { return pts_.empty(); }
    double at(double t) const {
        if (pts_.empty()) return 0;
        double v;
        if (t <= pts_.front().first) {
            v = pts_.front().second;
        } else if (t >= pts_.back().first) {
            v = pts_.back().second;
        } else {
            auto hi = std::upper_bound(pts_.begin(), pts_.end(), t,
                                       [](double x, const auto& p) { return x < p.first; });
            auto lo = hi - 1;
            const double span = hi->first - lo->first;
            const double k = span > 0 ? (t - lo->first) / span : 1.0;
            v = lo->second + k * (hi->second - lo->second);
        }
        return log_ ? std::exp(v) : v;
    }

private:
    bool log_ = false;
    std::vector<std::pair<double, double>> pts_;
};

// A small, fixed-seed generator so that every run makes the same bytes.
class Noise {
public:
    explicit Noise(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double white() {  // uniform in [-1, 1)
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return (double)(s_ >> 11) / (double)(1ULL << 52) - 1.0;
    }

private:
    uint64_t s_;
};

// Band-pass biquad (0 dB at the centre), coefficients refreshed as it moves.
class Resonator {
public:
    double run(double x, double fs, double f, double bw) {
        f = std::clamp(f, 20.0, fs * 0.45);
        bw = std::max(bw, 5.0);
        const double w = 2 * kPi * f / fs;
        const double alpha = std::sin(w) * bw / (2 * f);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
        const double y = b0 * x + b2 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Smooths the step at each wrap of a naive saw or square wave.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

int synth(int argc, char** argv) {
    if (argc < 4) fail("synth RATE SECONDS [key=value ...]");
    const double fs = toNumber(argv[2]);
    const double dur = toNumber(argv[3]);
    std::map<std::string, std::string> kv;
    for (int i = 4; i < argc; ++i) {
        const std::string a = argv[i];
        const auto eq = a.find('=');
        if (eq == std::string::npos) fail("expected key=value: " + a);
        kv[a.substr(0, eq)] = a.substr(eq + 1);
    }
    auto take = [&](const std::string& k, const std::string& def, bool logScale) {
        auto it = kv.find(k);
        std::string v = def;
        if (it != kv.end()) {
            v = it->second;
            kv.erase(it);
        }
        return v.empty() ? Contour() : Contour(v, logScale);
    };
    std::string wave = "saw";
    if (auto it = kv.find("wave"); it != kv.end()) {
        wave = it->second;
        kv.erase(it);
    }
    uint64_t seed = 1;
    if (auto it = kv.find("seed"); it != kv.end()) {
        seed = (uint64_t)toNumber(it->second);
        kv.erase(it);
    }
    const Contour f0 = take("f0", "220", true);
    const Contour amp = take("amp", "1", false);
    const Contour duty = take("duty", "0.5", false);
    const Contour vibRate = take("vibrate", "5", false);
    const Contour vibCents = take("vib", "0", false);
    const Contour wander = take("wander", "0", false);  // cents of slow random pitch drift
    const Contour tremRate = take("tremrate", "8", false);
    const Contour tremDepth = take("trem", "0", false);  // 0..1
    const Contour breath = take("breath", "0", false);   // noise mixed into the source
    struct Formant {
        Contour f, b, g;
        Resonator r;
    };
    std::vector<Formant> formants;
    for (int n = 1; n <= 6; ++n) {
        const std::string id = std::to_string(n);
        Contour f = take("f" + id, "", true);
        Contour b = take("b" + id, "100", false);
        Contour g = take("g" + id, "1", false);
        if (!f.empty()) formants.push_back({f, b, g, {}});
    }
    if (!kv.empty()) fail("unknown key: " + kv.begin()->first);

    Noise noise(seed);
    const long count = std::lround(dur * fs);
    double phase = 0, vibPhase = 0, tremPhase = 0, drift = 0, driftTarget = 0;
    const double driftRate = 1.0 - std::exp(-2 * kPi * 12.0 / fs);
    std::vector<float> out((size_t)count);
    for (long i = 0; i < count; ++i) {
        const double t = i / fs;
        if (i % (long)(fs / 30) == 0) driftTarget = noise.white();
        drift += (driftTarget - drift) * driftRate;
        vibPhase += vibRate.at(t) / fs;
        tremPhase += tremRate.at(t) / fs;
        const double cents = vibCents.at(t) * std::sin(2 * kPi * vibPhase) + wander.at(t) * drift;
        const double f = f0.at(t) * std::pow(2.0, cents / 1200.0);
        const double dt = std::min(f / fs, 0.5);
        phase += dt;
        phase -= std::floor(phase);
        double s = 0;
        if (wave == "saw") {
            s = 2 * phase - 1 - polyBlep(phase, dt);
        } else if (wave == "square" || wave == "pulse") {
            const double d = wave == "square" ? 0.5 : std::clamp(duty.at(t), 0.05, 0.95);
            double p2 = phase + (1 - d);
            p2 -= std::floor(p2);
            s = (2 * phase - 1 - polyBlep(phase, dt)) - (2 * p2 - 1 - polyBlep(p2, dt));
            s += 2 * d - 1;  // remove the offset of an uneven pulse
        } else if (wave == "sine") {
            s = std::sin(2 * kPi * phase);
        } else if (wave == "tri") {
            s = 1 - 4 * std::fabs(phase - 0.5);
        } else if (wave == "noise") {
            s = noise.white();
        } else {
            fail("unknown wave: " + wave);
        }
        s += breath.at(t) * noise.white();
        const double trem = 1 - tremDepth.at(t) * (0.5 + 0.5 * std::sin(2 * kPi * tremPhase));
        s *= amp.at(t) * trem;
        double y = s;
        if (!formants.empty()) {
            y = 0;
            for (auto& fm : formants) y += fm.g.at(t) * fm.r.run(s, fs, fm.f.at(t), fm.b.at(t));
        }
        out[(size_t)i] = (float)y;
    }
    // Every call comes out at the same peak: the recipes set levels by mixing.
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : out) v *= 0.5f / peak;
    std::fwrite(out.data(), sizeof(float), out.size(), stdout);
    return 0;
}

std::vector<float> readRaw(std::istream& in) {
    const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> x(raw.size() / sizeof(float));
    std::memcpy(x.data(), raw.data(), x.size() * sizeof(float));
    return x;
}

// mix RATE FILE@SECONDS[*GAIN] ... : adds raw float files up, each at its
// time, without clipping, and scales the sum to a peak of 0.7.
int mix(int argc, char** argv) {
    if (argc < 4) fail("mix RATE FILE@SECONDS[*GAIN] ...");
    const double fs = toNumber(argv[2]);
    std::vector<float> sum;
    for (int i = 3; i < argc; ++i) {
        const std::string item = argv[i];
        const auto at = item.rfind('@');
        if (at == std::string::npos) fail("expected FILE@SECONDS: " + item);
        const std::string rest = item.substr(at + 1);
        const auto star = rest.find('*');
        const double offset = toNumber(rest.substr(0, star));
        const double gain = star == std::string::npos ? 1.0 : toNumber(rest.substr(star + 1));
        std::ifstream f(item.substr(0, at), std::ios::binary);
        if (!f) fail("cannot read " + item.substr(0, at));
        const std::vector<float> x = readRaw(f);
        const size_t start = (size_t)std::lround(offset * fs);
        if (sum.size() < start + x.size()) sum.resize(start + x.size(), 0.0f);
        for (size_t j = 0; j < x.size(); ++j) sum[start + j] += (float)(gain * x[j]);
    }
    float peak = 0;
    for (float v : sum) peak = std::max(peak, std::fabs(v));
    if (peak > 0)
        for (float& v : sum) v *= 0.7f / peak;
    std::fwrite(sum.data(), sizeof(float), sum.size(), stdout);
    return 0;
}

// A biquad with the usual "cookbook" high-shelf and high-pass designs.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    static Biquad highShelf(double fs, double f, double gainDb, double q) {
        const double A = std::pow(10.0, gainDb / 40), w = 2 * kPi * f / fs;
        const double c = std::cos(w), alpha = std::sin(w) / (2 * q), sa = 2 * std::sqrt(A) * alpha;
        const double a0 = (A + 1) - (A - 1) * c + sa;
        Biquad b;
        b.b0 = A * ((A + 1) + (A - 1) * c + sa) / a0;
        b.b1 = -2 * A * ((A - 1) + (A + 1) * c) / a0;
        b.b2 = A * ((A + 1) + (A - 1) * c - sa) / a0;
        b.a1 = 2 * ((A - 1) - (A + 1) * c) / a0;
        b.a2 = ((A + 1) - (A - 1) * c - sa) / a0;
        return b;
    }
    static Biquad highPass(double fs, double f, double q) {
        const double w = 2 * kPi * f / fs, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        Biquad b;
        b.b0 = (1 + c) / 2 / a0;
        b.b1 = -(1 + c) / a0;
        b.b2 = (1 + c) / 2 / a0;
        b.a1 = -2 * c / a0;
        b.a2 = (1 - alpha) / a0;
        return b;
    }
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Loudness in LUFS-like units: K-weighted, 100 ms blocks, gated like BS.1770
// (absolute gate at -70, relative gate 10 dB under the mean), so that the
// pauses between barks or syllables do not count.
double loudness(const std::vector<float>& x, double fs) {
    Biquad shelf = Biquad::highShelf(fs, 1681.97, 4.0, 0.7071);
    Biquad hp = Biquad::highPass(fs, 38.13, 0.5);
    std::vector<double> k(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double y = hp.run(shelf.run(x[i]));
        k[i] = y * y;
    }
    const size_t block = std::max<size_t>(1, std::min(x.size(), (size_t)(0.1 * fs)));
    const size_t hop = std::max<size_t>(1, block / 4);
    std::vector<double> powers;
    for (size_t start = 0; start + block <= k.size(); start += hop) {
        double sum = 0;
        for (size_t i = start; i < start + block; ++i) sum += k[i];
        powers.push_back(sum / block);
    }
    auto toLufs = [](double p) { return -0.691 + 10 * std::log10(std::max(p, 1e-20)); };
    auto gatedMean = [&](double gate) {
        double sum = 0;
        size_t n = 0;
        for (double p : powers)
            if (toLufs(p) > gate) {
                sum += p;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double abs = gatedMean(-70);
    if (abs <= 0) return -100;
    return toLufs(gatedMean(toLufs(abs) - 10));
}

void put16(std::string& s, unsigned v) {
    s += (char)(v & 0xff);
    s += (char)((v >> 8) & 0xff);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xffff);
    put16(s, v >> 16);
}

int finish(int argc, char** argv) {
    if (argc != 6) fail("finish RATE SAMPLES TARGET_LUFS OUT.wav");
    const double fs = toNumber(argv[2]);
    const long want = std::lround(toNumber(argv[3]));
    const double target = toNumber(argv[4]);
    const std::string outPath = argv[5];

    std::vector<float> x = readRaw(std::cin);
    if (x.empty()) fail("no input for " + outPath);
    const bool trimmed = (long)x.size() > want;
    x.resize((size_t)want, 0.0f);

    // Level: to the loudness target, then a look-ahead limiter keeps the
    // peaks at -1 dBFS without clipping.
    const double measured = loudness(x, fs);
    if (measured < -60) fail("silent: " + outPath);
    const double gain = std::pow(10.0, (target - measured) / 20);
    const double ceiling = std::pow(10.0, -1.0 / 20);
    const long look = std::max(1L, std::lround(0.003 * fs));
    const double release = 1 - std::exp(-1.0 / (0.08 * fs));
    std::vector<double> need(x.size()), held(x.size()), g(x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        const double a = std::fabs(x[i] * gain);
        need[i] = a > ceiling ? ceiling / a : 1.0;
    }
    for (long i = 0; i < (long)x.size(); ++i) {  // the least gain within +-look
        double m = 1.0;
        for (long j = std::max(0L, i - look); j <= std::min((long)x.size() - 1, i + look); ++j)
            m = std::min(m, need[(size_t)j]);
        held[(size_t)i] = m;
    }
    double cur = 1.0;
    for (size_t i = 0; i < x.size(); ++i) {  // instant attack, smooth release
        cur = std::min(held[i], cur + (1 - cur) * release);
        g[i] = cur;
    }
    long reduced = 0;
    std::vector<double> y(x.size());
    for (long i = 0; i < (long)x.size(); ++i) {  // a moving average narrower than the hold
        double sum = 0;
        long n = 0;
        for (long j = i - look; j <= i + look; ++j) {
            sum += (j >= 0 && j < (long)x.size()) ? g[(size_t)j] : 1.0;
            ++n;
        }
        const double gi = sum / n;
        if (gi < 0.97) ++reduced;
        y[(size_t)i] = std::clamp(x[(size_t)i] * gain * gi, -ceiling, ceiling);
    }

    // Fades: short ones so that nothing clicks, a longer one where the sound was cut.
    const long fadeIn = std::lround(0.002 * fs);
    const long fadeOut = std::lround((trimmed ? 0.04 : 0.012) * fs);
    std::vector<double> fade(y.size(), 1.0);
    for (long i = 0; i < fadeIn && i < (long)y.size(); ++i)
        fade[(size_t)i] *= 0.5 - 0.5 * std::cos(kPi * i / fadeIn);
    for (long i = 0; i < fadeOut && i < (long)y.size(); ++i)
        fade[y.size() - 1 - (size_t)i] *= 0.5 - 0.5 * std::cos(kPi * i / fadeOut);

    // 8 bits: triangular dither while the sound is on; true silence stays at 128.
    Noise dither(7);
    std::string data;
    data.reserve(y.size());
    double env = 0;
    const double envFall = std::exp(-1.0 / (0.08 * fs));  // slow, so the dither does not flicker
    for (size_t i = 0; i < y.size(); ++i) {
        const double v = y[i] * fade[i];
        env = std::max(std::fabs(v), env * envFall);
        double s = 128 + v * 127;
        if (env > 1.0 / 256) s += fade[i] * 0.5 * (dither.white() + dither.white());
        data += (char)(uint8_t)std::clamp(std::lround(s), 1L, 255L);
    }

    std::string wav;
    const uint32_t rate = (uint32_t)std::lround(fs);
    wav += "RIFF";
    put32(wav, 36 + (uint32_t)data.size());
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);     // PCM
    put16(wav, 1);     // mono
    put32(wav, rate);  // samples a second
    put32(wav, rate);  // bytes a second
    put16(wav, 1);     // bytes a sample frame
    put16(wav, 8);     // bits a sample
    wav += "data";
    put32(wav, (uint32_t)data.size());
    wav += data;
    std::ofstream f(outPath, std::ios::binary);
    f.write(wav.data(), (std::streamsize)wav.size());
    if (!f) fail("cannot write " + outPath);
    std::fprintf(stderr, "  %-28s %5.1f LUFS in, gain %+5.1f dB, limited %4.1f%% of samples\n",
                 outPath.substr(outPath.find_last_of('/') + 1).c_str(), measured, target - measured,
                 100.0 * reduced / (double)y.size());
    return 0;
}

uint32_t get32(const std::string& s, size_t at) {
    return (uint32_t)(uint8_t)s[at] | (uint32_t)(uint8_t)s[at + 1] << 8 |
           (uint32_t)(uint8_t)s[at + 2] << 16 | (uint32_t)(uint8_t)s[at + 3] << 24;
}
unsigned get16(const std::string& s, size_t at) {
    return (unsigned)(uint8_t)s[at] | (unsigned)(uint8_t)s[at + 1] << 8;
}

int info(int argc, char** argv) {
    int bad = 0;
    std::printf("%-24s %6s %7s %7s %6s %6s %6s %5s %5s\n", "file", "rate", "seconds", "bytes", "LUFS",
                "peak", "rails", "first", "last");
    for (int a = 2; a < argc; ++a) {
        std::ifstream f(argv[a], std::ios::binary);
        const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::string name = argv[a];
        name = name.substr(name.find_last_of('/') + 1);
        std::string why;
        if (s.size() < 44 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 8, "WAVEfmt ") != 0 ||
            s.compare(36, 4, "data") != 0)
            why = "not a plain RIFF/WAVE with fmt then data";
        else if (get32(s, 4) != s.size() - 8)
            why = "RIFF size does not match the file";
        else if (get32(s, 16) != 16 || get16(s, 20) != 1 || get16(s, 22) != 1 || get16(s, 34) != 8)
            why = "not 8-bit mono PCM with a 16-byte fmt";
        else if (get32(s, 40) != s.size() - 44)
            why = "data size does not match the file";
        if (!why.empty()) {
            std::printf("%-24s BAD: %s\n", name.c_str(), why.c_str());
            ++bad;
            continue;
        }
        const uint32_t rate = get32(s, 24);
        std::vector<float> x;
        int peak = 0;
        long rails = 0;
        for (size_t i = 44; i < s.size(); ++i) {
            const int v = (uint8_t)s[i];
            x.push_back((float)((v - 128) / 128.0));
            peak = std::max(peak, std::abs(v - 128));
            if (v == 0 || v == 255) ++rails;
        }
        std::printf("%-24s %6u %7.3f %7zu %6.1f %6.1f %6ld %5d %5d\n", name.c_str(), rate,
                    (double)x.size() / rate, s.size(), loudness(x, rate),
                    20 * std::log10(std::max(peak, 1) / 128.0), rails, (uint8_t)s[44],
                    (uint8_t)s.back());
    }
    return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "synth") return synth(argc, argv);
    if (cmd == "mix") return mix(argc, argv);
    if (cmd == "finish") return finish(argc, argv);
    if (cmd == "info") return info(argc, argv);
    std::cerr << "usage: sndtool synth|finish|info ...\n";
    return 2;
}
