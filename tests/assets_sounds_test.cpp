// Every sound the game plays, as compiled into it and found through the
// catalogue: a plain 8-bit mono PCM wave of the right rate and length, small,
// audible, unclipped, without a click at either end, and as loud as the others.

#include "media/catalogue.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SoundCase {
    const char* type;
    const char* name;
    uint32_t rate;   // samples a second
    double seconds;  // length
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) {
    return os << c.type << '/' << c.name;
}

const SoundCase kSounds[] = {
    {"SOM", "AH", 11025, 1.18},        {"SOM", "APLAUSOS", 11025, 2.56},
    {"SOM", "CACHORRO", 11025, 0.78},  {"SOM", "CORUJA", 44100, 1.35},
    {"SOM", "EH", 11025, 1.61},        {"SOM", "ENTRADA", 11025, 3.38},
    {"SOM", "FAZENDA", 11025, 3.40},   {"SOM", "GALO", 11025, 1.61},
    {"SOM", "GATO", 22050, 0.79},      {"SOM", "MOSQUITOS", 11025, 4.06},
    {"SOM", "OVELHA", 11025, 0.90},    {"SOM", "PASSARO", 11025, 0.87},
    {"SOM", "PATO", 11025, 1.10},      {"SOM", "POP", 44100, 0.04},
    {"SOM", "SAPO", 32000, 0.31},      {"SOM", "SLAP", 11025, 0.06},
    {"SOM", "SPLASH", 22050, 0.30},    {"SOM", "TUNK", 11025, 0.23},
    {"SOM", "VACA", 11025, 1.18},      {"COMOSELE", "ARARAS", 22050, 3.24},
    {"COMOSELE", "CAVALOS", 22050, 3.96}, {"COMOSELE", "FOCAS", 22050, 2.58},
    {"COMOSELE", "MACACOS", 22050, 3.65}, {"COMOSELE", "RATOS", 22050, 2.58},
    {"COMOSELE", "TATUS", 22050, 2.62},   {"COMOSELE", "VACAS", 22050, 2.52},
};

constexpr int kHeader = 44;
constexpr qsizetype kMaxBytes = 90 * 1000;

uint32_t le32(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
unsigned le16(const QByteArray& b, int at) {
    return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8;
}

std::string tag(const QByteArray& b, int at) { return b.mid(at, 4).toStdString(); }

// The samples as offsets from the 8-bit midpoint, -128..127.
std::vector<int> samples(const QByteArray& wave) {
    std::vector<int> s;
    for (qsizetype i = kHeader; i < wave.size(); ++i) s.push_back(int(uint8_t(wave[i])) - 128);
    return s;
}

// Level of the sound while it sounds: the mean power of the 50 ms windows
// within 20 dB of the loudest one, in dB under full scale.
double activeLevelDb(const std::vector<int>& s, uint32_t rate) {
    const size_t w = std::max<size_t>(1, std::min<size_t>(s.size(), rate / 20));
    std::vector<double> power;
    for (size_t at = 0; at + w <= s.size(); at += w) {
        double sum = 0;
        for (size_t i = at; i < at + w; ++i) sum += double(s[i]) * s[i];
        power.push_back(sum / double(w) / (128.0 * 128.0));
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    double sum = 0;
    int n = 0;
    for (double p : power)
        if (p >= loudest / 100) {
            sum += p;
            ++n;
        }
    return 10 * std::log10(std::max(sum / n, 1e-12));
}

class GameSound : public ::testing::TestWithParam<SoundCase> {
protected:
    tiri::Catalogue cat;
};

TEST_P(GameSound, IsAPlainEightBitMonoPcmWaveOfItsRateAndLength) {
    const SoundCase& c = GetParam();
    ASSERT_TRUE(cat.contains(c.name, c.type));
    const QByteArray w = cat.bytes(c.name, c.type);
    ASSERT_GT(w.size(), kHeader);

    // RIFF, a 16-byte fmt chunk, then data: nothing between them.
    EXPECT_EQ(tag(w, 0), "RIFF");
    EXPECT_EQ(le32(w, 4), uint32_t(w.size() - 8));
    EXPECT_EQ(tag(w, 8), "WAVE");
    EXPECT_EQ(tag(w, 12), "fmt ");
    EXPECT_EQ(le32(w, 16), 16u);
    EXPECT_EQ(le16(w, 20), 1u) << "PCM";
    EXPECT_EQ(le16(w, 22), 1u) << "mono";
    EXPECT_EQ(le32(w, 24), c.rate);
    EXPECT_EQ(le32(w, 28), c.rate) << "bytes a second";
    EXPECT_EQ(le16(w, 32), 1u) << "bytes a sample";
    EXPECT_EQ(le16(w, 34), 8u) << "bits a sample";
    ASSERT_EQ(tag(w, 36), "data");
    const uint32_t dataBytes = le32(w, 40);
    EXPECT_EQ(dataBytes, uint32_t(w.size() - kHeader)) << "the data chunk fills the file";

    EXPECT_NEAR(double(dataBytes) / c.rate, c.seconds, 0.01);
    EXPECT_LT(w.size(), kMaxBytes);
}

TEST_P(GameSound, IsHeardWithoutClippingOrAClickAtEitherEnd) {
    const SoundCase& c = GetParam();
    const QByteArray w = cat.bytes(c.name, c.type);
    ASSERT_GT(w.size(), kHeader);
    const std::vector<int> s = samples(w);

    // Audible: a good share of the samples well away from the midpoint.
    const auto loud = std::count_if(s.begin(), s.end(), [](int v) { return std::abs(v) >= 24; });
    EXPECT_GE(double(loud), 0.03 * double(s.size())) << "too quiet or silent";

    // Not clipped: hardly a sample on the rails, and never a run of them.
    long onRails = 0, run = 0, longestRun = 0;
    for (int v : s) {
        const bool rail = v == -128 || v == 127;
        onRails += rail;
        run = rail ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(double(onRails), 0.001 * double(s.size()));
    EXPECT_LE(longestRun, 2);

    // Faded in and out: it starts and ends at the midpoint.
    EXPECT_LE(std::abs(s.front()), 2);
    EXPECT_LE(std::abs(s.back()), 2);
}

INSTANTIATE_TEST_SUITE_P(Assets, GameSound, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             return std::string(info.param.type) + "_" + info.param.name;
                         });

// All sounds play at about the same loudness: none stands out from the rest
// by more than 6 dB while it sounds.
TEST(GameSounds, AllPlayAtAboutTheSameLoudness) {
    const tiri::Catalogue cat;
    std::vector<std::pair<std::string, double>> levels;
    for (const SoundCase& c : kSounds) {
        const QByteArray w = cat.bytes(c.name, c.type);
        ASSERT_GT(w.size(), kHeader) << c;
        levels.emplace_back(std::string(c.type) + "/" + c.name, activeLevelDb(samples(w), c.rate));
    }
    std::vector<double> sorted;
    for (const auto& l : levels) sorted.push_back(l.second);
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (const auto& [name, db] : levels) EXPECT_NEAR(db, median, 6.0) << name;
}

}  // namespace
