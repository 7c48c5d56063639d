// The catalogue, the picture file and the sound player.

#include "media/catalogue.h"
#include "media/pictures.h"
#include "platform/qt_wave_output.h"
#include "media/sound.h"
#include "platform/controls.h"
#include "fakes.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <functional>
#include <latch>
#include <thread>
#include <vector>

#include "support.h"

using namespace tiri;

namespace {
const QString kFixtures = QStringLiteral(":/fixtures/res");

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST(Catalogue, NamesAndTypesMatchWithoutRegardToCaseAndANameIsUniqueOnlyWithinItsType) {
    const Catalogue cat(kFixtures);
    const QByteArray highlighted = readFile(":/fixtures/res/MENU/MOSCAS.gif");
    ASSERT_FALSE(highlighted.isEmpty());
    EXPECT_EQ(cat.bytes(QStringLiteral("mosca") + "S", "MENU"), highlighted);
    EXPECT_EQ(cat.bytes("Moscas", "menu"), highlighted);
    EXPECT_NE(cat.bytes("mosca", "MENU"), highlighted);
    const QByteArray call = cat.bytes("VACA", "SOM");
    const QByteArray card = cat.bytes("VACA", "COMOSELE");
    EXPECT_TRUE(call.startsWith("RIFF"));
    EXPECT_TRUE(card.startsWith("\xFF\xD8"));
    EXPECT_TRUE(cat.contains("vaca", "som"));
    EXPECT_FALSE(cat.contains("VACA", "MENU"));
    EXPECT_TRUE(cat.bytes("ZEBRA", "SOM").isEmpty());
    EXPECT_TRUE(cat.bytes("VACA", "NADA").isEmpty());
    EXPECT_TRUE(cat.keys().contains("SOM/VACA"));
}

class PictureFile : public ::testing::Test {
protected:
    QTemporaryDir program, cache;
    Catalogue cat{kFixtures};
};

TEST_F(PictureFile, WritesTmpGifInTheProgramsFolderAndReturnsItsPath) {
    PictureLoader loader(cat, program.path(), cache.path());
    const QString path = loader.CarregaFigura("MOSCAS", "MENU");
    EXPECT_EQ(path, QDir(program.path()).filePath("tmp.gif"));
    EXPECT_EQ(readFile(path), cat.bytes("MOSCAS", "MENU"));
    EXPECT_FALSE(QFile::exists(QDir(cache.path()).filePath("tmp.gif")));
}

TEST_F(PictureFile, AJpegAfterAGifAndAGifAfterAJpegBothShowAndTheFileKeepsTheLast) {
    PictureLoader loader(cat, program.path(), cache.path());
    struct Step {
        const char* name;
        const char* type;
        QSize size;
    } steps[] = {{"MOSCAS", "MENU", {6, 4}}, {"VACA", "COMOSELE", {8, 5}}, {"MOSCA", "MENU", {6, 4}},
                 {"JPEGGIF", "PEIXE", {8, 5}}, {"MOSCAS", "MENU", {6, 4}}};
    for (const Step& s : steps) {
        const QImage img = loader.load(s.name, s.type);
        EXPECT_EQ(img.size(), s.size) << s.name;
    }
    // The GIF's transparent colour shows through.
    const QImage gif = loader.load("MOSCAS", "MENU");
    EXPECT_EQ(qAlpha(gif.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(gif.pixel(1, 1)), 255);
    // What stays on disk after the run: the last picture's bytes, exactly.
    EXPECT_EQ(readFile(QDir(program.path()).filePath("tmp.gif")), cat.bytes("MOSCAS", "MENU"));
}

TEST_F(PictureFile, AProgramFolderThatCannotBeWrittenSendsThePictureToTheCacheFolder) {
    // A folder no file can be made in, whatever the rights of the user running
    // the test: a path whose parent is a plain file.
    const QString blocker = QDir(program.path()).filePath("blocker");
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString cacheDir = QDir(cache.path()).filePath("tiribambo");  // made on demand
    PictureLoader loader(cat, QDir(blocker).filePath("bin"), cacheDir);
    const QString path = loader.CarregaFigura("VACA", "COMOSELE");
    EXPECT_EQ(path, QDir(cacheDir).filePath("tmp.gif"));
    EXPECT_EQ(loadPicture(path).size(), QSize(8, 5));
    EXPECT_EQ(loader.load("MOSCAS", "MENU").size(), QSize(6, 4));
}

TEST_F(PictureFile, AKeyOutsideTheCatalogueGivesAnEmptyPicture) {
    PictureLoader loader(cat, program.path(), cache.path());
    Image img(nullptr);
    loader.loadInto(img, "MOSCAS", "MENU");
    EXPECT_EQ(img.PictureName(), "MENU/MOSCAS");
    loader.loadInto(img, "NADA", "MENU");
    EXPECT_TRUE(img.Picture().isNull());
    EXPECT_TRUE(img.PictureName().isEmpty());
    EXPECT_TRUE(loader.load("RUIM", "SOM").isNull());  // bytes that are no picture
}

class Player : public ::testing::Test {
protected:
    Catalogue cat{kFixtures};
    RecordingWaveOutput out;
    FakeEventPump events;
    SoundPlayer player{cat, out, events};

    QByteArray wave(const char* name, const char* type = "SOM") { return cat.bytes(name, type); }
};

TEST_F(Player, YieldsThenStartsTheSoundFromMemoryThenYieldsAgain) {
    QStringList order;
    events.post([&] { order << "yield1 devices=" + QString::number(out.deviceQueries); });
    player.TocaSom("vaca", "som");
    EXPECT_EQ(events.calls, 2);
    EXPECT_EQ(order, QStringList{"yield1 devices=0"});
    ASSERT_EQ(out.events.size(), 1u);
    EXPECT_EQ(out.events[0].bytes, wave("VACA"));
    EXPECT_EQ(player.strSomAtual(), wave("VACA"));
    // The output plays the player's own buffer, not a copy that could go stale.
    EXPECT_EQ(out.playing, player.strSomAtual().constData());
}

TEST_F(Player, ANewSoundCutsTheOldAndParaSomStopsWithoutYieldingOrForgetting) {
    player.TocaSom("VACA", "SOM");
    player.TocaSom("ENTRADA", "SOM");
    EXPECT_EQ(out.events.back().bytes, wave("ENTRADA"));
    const int calls = events.calls;
    player.ParaSom();
    EXPECT_EQ(events.calls, calls);
    EXPECT_EQ(out.events.back().kind, RecordingWaveOutput::Event::Stop);
    EXPECT_EQ(out.playing, nullptr);
    EXPECT_EQ(player.strSomAtual(), wave("ENTRADA"));
    player.ParaSom();  // nothing playing: still harmless
    EXPECT_EQ(out.deviceQueries, 2);
}

TEST_F(Player, WithNoDeviceItReturnsAfterOneYieldAndKeepsTheLastSound) {
    player.TocaSom("VACA", "SOM");
    out.devices = 0;
    const int calls = events.calls;
    const size_t played = out.events.size();
    player.TocaSom("ENTRADA", "SOM");
    EXPECT_EQ(events.calls, calls + 1);
    EXPECT_EQ(out.events.size(), played);
    EXPECT_EQ(player.strSomAtual(), wave("VACA"));
}

TEST_F(Player, ASoundStartedInTheFirstYieldIsCutAndOneStartedInTheSecondPlaysOn) {
    // First yield: a handler plays VACAS, then the interrupted call plays VACA over it.
    events.post([&] {
        player.ParaSom();
        player.TocaSom("VACAS", "COMOSELE");
        out.touch();
    });
    player.TocaSom("VACA", "SOM");
    EXPECT_EQ(out.events.back().bytes, wave("VACA"));
    EXPECT_EQ(out.playing, player.strSomAtual().constData());

    // Second yield: the interrupted call's sound is cut by the handler's, which plays on.
    int call = 0;
    events.onEveryCall = [&] {
        ++call;
        if (call == 2) {
            out.touch();  // the device is reading ENTRADA right now
            player.ParaSom();
            player.TocaSom("VACAS", "COMOSELE");
        }
        out.touch();
    };
    player.TocaSom("ENTRADA", "SOM");
    events.onEveryCall = nullptr;
    EXPECT_EQ(out.events.back().bytes, wave("VACAS", "COMOSELE"));
    EXPECT_EQ(player.strSomAtual(), wave("VACAS", "COMOSELE"));
    EXPECT_EQ(out.playing, player.strSomAtual().constData());
    out.touch();
}

TEST_F(Player, DeepNestingNeverLeavesTheOutputOnAReleasedBuffer) {
    // Every yield starts another sound, three levels deep; the device reads
    // what it plays at every step.  Under AddressSanitizer a released buffer
    // read here is a failure.
    const char* names[] = {"VACA", "ENTRADA", "VACAS", "RUIM"};
    int depth = 0, started = 0;
    events.onEveryCall = [&] {
        out.touch();
        if (depth >= 3) return;
        ++depth;
        ++started;
        player.ParaSom();
        player.TocaSom(names[started % 4], started % 4 == 2 ? "COMOSELE" : "SOM");
        out.touch();
        --depth;
    };
    player.TocaSom("VACA", "SOM");
    events.onEveryCall = nullptr;
    EXPECT_GT(started, 3);
    EXPECT_EQ(out.playing, player.strSomAtual().constData());
    EXPECT_EQ(out.events.back().bytes, player.strSomAtual());
}

namespace {
QByteArray makeWave(quint16 format, quint16 channels, quint32 rate, quint16 bits, QByteArray data, bool extraChunk = false) {
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(format, fmt.data());
    qToLittleEndian<quint16>(channels, fmt.data() + 2);
    qToLittleEndian<quint32>(rate, fmt.data() + 4);
    qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
    qToLittleEndian<quint16>(channels * bits / 8, fmt.data() + 12);
    qToLittleEndian<quint16>(bits, fmt.data() + 14);
    QByteArray body = "WAVE";
    auto chunk = [&](const char* id, const QByteArray& b) {
        QByteArray len(4, '\0');
        qToLittleEndian<quint32>(b.size(), len.data());
        body += QByteArray(id, 4) + len + b;
        if (b.size() & 1) body += '\0';
    };
    chunk("fmt ", fmt);
    if (extraChunk) chunk("LIST", QByteArray("INFOISFT\x05\0\0\0sox!\0", 17));
    chunk("data", data);
    QByteArray len(4, '\0');
    qToLittleEndian<quint32>(body.size(), len.data());
    return "RIFF" + len + body;
}
}  // namespace

TEST(WaveFormat, OnlyPcmOfEightOrSixteenBitsIsPlayable) {
    const QByteArray pcm(100, '\x80');
    struct Case {
        const char* what;
        QByteArray bytes;
        bool playable;
        int rate, bits, frames;
    } cases[] = {
        {"8-bit mono 11025", makeWave(1, 1, 11025, 8, pcm), true, 11025, 8, 100},
        {"8-bit mono 44100, after another chunk", makeWave(1, 1, 44100, 8, pcm, true), true, 44100, 8, 100},
        {"16-bit stereo", makeWave(1, 2, 22050, 16, pcm), true, 22050, 16, 25},
        {"float samples", makeWave(3, 1, 11025, 32, pcm), false, 0, 0, 0},
        {"24-bit", makeWave(1, 1, 11025, 24, pcm), false, 0, 0, 0},
        {"no samples", makeWave(1, 1, 11025, 8, {}), false, 0, 0, 0},
        {"zero rate", makeWave(1, 1, 0, 8, pcm), false, 0, 0, 0},
        {"text", QByteArray("not a wave at all"), false, 0, 0, 0},
        {"empty", QByteArray(), false, 0, 0, 0},
        {"cut inside the header", makeWave(1, 1, 11025, 8, pcm).left(30), false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const WaveInfo w = parseWave(c.bytes.constData(), c.bytes.size());
        EXPECT_EQ(w.valid(), c.playable) << c.what;
        if (!c.playable) continue;
        EXPECT_EQ(w.rate, c.rate) << c.what;
        EXPECT_EQ(w.bits, c.bits) << c.what;
        EXPECT_EQ(w.frames, c.frames) << c.what;
    }
    // A data chunk that claims more than the file holds plays what is there.
    QByteArray cut = makeWave(1, 1, 11025, 8, pcm);
    cut.chop(40);
    EXPECT_EQ(parseWave(cut.constData(), cut.size()).frames, 60);
}

TEST(WaveFormat, EveryRateOfTheGameLastsItsLengthOnTheStream) {
    // A tone of 0.1 s at each rate the game's sounds use, played on a 44100 Hz
    // stream and on a 48000 Hz stereo one: it lasts 0.1 s on both, keeps its
    // sign and level, and is followed by silence.
    for (const int rate : {11025, 22050, 32000, 44100}) {
        for (const auto& [outRate, channels] : {std::pair{44100, 1}, std::pair{48000, 2}}) {
            const int frames = rate / 10;
            QByteArray data(frames, '\0');
            for (int i = 0; i < frames; ++i) data[i] = static_cast<char>(i < frames / 2 ? 228 : 28);  // +100, then -100
            const QByteArray wav = makeWave(1, 1, rate, 8, data);
            WaveMixer mixer;
            mixer.setFormat(outRate, channels);
            mixer.setWave(parseWave(wav.constData(), wav.size()));
            std::vector<qint16> out(static_cast<size_t>(outRate / 5) * channels);  // 0.2 s
            mixer.render(out.data(), outRate / 5);
            int sounding = 0, positive = 0;
            for (size_t f = 0; f < out.size() / channels; ++f) {
                const qint16 v = out[f * channels];
                if (channels == 2) ASSERT_EQ(out[f * channels + 1], v);
                if (v != 0) ++sounding;
                if (v > 0) ++positive;
                if (v != 0) ASSERT_LE(std::abs(v), 100 * 256);
            }
            // Within one input frame's worth of output frames.
            const int expected = outRate / 10;
            const int slack = outRate / rate + 1;
            EXPECT_NEAR(sounding, expected, slack) << rate << " on " << outRate;
            EXPECT_NEAR(positive, expected / 2, slack) << rate << " on " << outRate;
            EXPECT_FALSE(mixer.playing()) << rate;
            EXPECT_EQ(out.back(), 0);
        }
    }
}

TEST(WaveFormat, AMixerGivenBadBytesOrClearedPlaysSilence) {
    WaveMixer mixer;
    const QByteArray bad("RIFF\xff\xff\xff\x7fWAVEfmt \x10\0\0\0", 20);
    mixer.setWave(parseWave(bad.constData(), bad.size()));
    EXPECT_FALSE(mixer.playing());
    const QByteArray wav = makeWave(1, 1, 11025, 8, QByteArray(1000, '\xF0'));
    mixer.setWave(parseWave(wav.constData(), wav.size()));
    EXPECT_TRUE(mixer.playing());
    mixer.clear();
    std::vector<qint16> out(256, 1);
    mixer.render(out.data(), 256);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 256);
}

namespace {
// An output stream that plays as the test says: it holds up to 25 ms, drain()
// plays some of it, and it keeps every sample it was ever given.  Like a
// server short of room, it takes at most 100 bytes a call.
class FakeStream final : public StreamPort {
public:
    FakeStream(int rate = 44100, int channels = 1) : rate_(rate), channels_(channels) {}
    bool available = true;   // a device to open
    bool breaks = false;     // the server goes away: writes fail
    int opens = 0, closes = 0;
    bool isOpen = false;
    std::vector<qint16> written;
    size_t openedAt = 0;               // where the stream opened last, in written
    std::function<void()> onOpen, onClose;  // what the game's thread does meanwhile

    bool open() override {
        ++opens;
        if (onOpen) onOpen();
        if (!available) return false;
        isOpen = true;
        queued_ = 0;
        openedAt = written.size();
        return true;
    }
    void close() override {
        ++closes;
        if (onClose) onClose();
        isOpen = false;
    }
    int deviceCount() override { return available ? 1 : 0; }
    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    qint64 bytesFree() override { return isOpen && !breaks ? capacity() - queued_ : -1; }
    qint64 write(const char* data, qint64 size) override {
        if (!isOpen || breaks) return -1;
        const qint64 n = std::min<qint64>({size, capacity() - queued_, 100}) & ~qint64(1);
        const auto* s = reinterpret_cast<const qint16*>(data);
        written.insert(written.end(), s, s + n / 2);
        queued_ += n;
        return n;
    }
    void drain(int ms) { queued_ = qMax<qint64>(0, queued_ - bytes(ms)); }

private:
    qint64 bytes(int ms) const { return qint64(rate_) * ms / 1000 * 2 * channels_; }
    qint64 capacity() const { return bytes(25); }
    int rate_, channels_;
    qint64 queued_ = 0;
};

// A wave whose every sample differs from its neighbours and from silence:
// a clipped or delayed beginning shows.
QByteArray rampWave(int frames, int rate = 22050) {
    QByteArray data(frames, '\0');
    for (int i = 0; i < frames; ++i) data[i] = static_cast<char>(129 + i % 120);
    return makeWave(1, 1, rate, 8, data);
}

WaveInfo info(const QByteArray& wav) { return parseWave(wav.constData(), wav.size()); }

// The first samples the stream must hear of a wave, from its first frame.
std::vector<qint16> beginning(const QByteArray& wav, const FakeStream& port, int frames) {
    WaveMixer m;
    m.setFormat(port.rate(), port.channels());
    m.setWave(info(wav));
    std::vector<qint16> out(static_cast<size_t>(frames) * port.channels());
    m.render(out.data(), frames);
    return out;
}

std::vector<qint16> from(const std::vector<qint16>& v, size_t at, size_t n) {
    at = qMin(at, v.size());
    return {v.begin() + at, v.begin() + qMin(at + n, v.size())};
}

size_t firstSound(const std::vector<qint16>& v, size_t at) {
    while (at < v.size() && v[at] == 0) ++at;
    return at;
}

// The stream's thread, with the time in the test's hands: rounds every 4 ms.
struct Rounds {
    WaveStream& stream;
    FakeStream& port;
    qint64 now = 0;
    void run(int ms) {
        for (const qint64 end = now + ms; now < end;) {
            now += WaveStream::kFeedMs;
            port.drain(WaveStream::kFeedMs);
            stream.feed(port, now);
        }
    }
};
}  // namespace

TEST(WaveStream, OpensForASoundAndClosesAfterASecondOfSilenceThenSleeps) {
    WaveStream stream;
    FakeStream port(48000, 2);  // the wave is given before the stream's format is known
    Rounds rounds{stream, port};
    EXPECT_TRUE(stream.asleep());
    rounds.run(200);
    EXPECT_EQ(port.opens, 0) << "no stream before the first sound";

    const QByteArray wav = rampWave(2205);  // 0.1 s
    stream.play(info(wav));
    EXPECT_FALSE(stream.asleep());
    rounds.run(4);
    ASSERT_TRUE(port.isOpen);
    // Played out, then silence; the stream stays open for a second of it.
    qint64 lastSound = 0;
    size_t seen = 0;
    while (port.closes == 0 && rounds.now < 5000) {
        rounds.run(4);
        for (; seen < port.written.size(); ++seen)
            if (port.written[seen] != 0) lastSound = rounds.now;
    }
    const size_t length = 4800 * 2;  // 0.1 s, both channels
    EXPECT_EQ(from(port.written, 0, length), beginning(wav, port, 4800));
    const size_t after = length + 2;  // resampled, it may end a frame later
    EXPECT_EQ(std::count(port.written.begin() + after, port.written.end(), 0), qint64(port.written.size() - after));
    EXPECT_GE(rounds.now - lastSound, WaveStream::kIdleMs);
    EXPECT_LE(rounds.now - lastSound, WaveStream::kIdleMs + 30);
    EXPECT_EQ(port.closes, 1);
    EXPECT_TRUE(stream.asleep());
    const size_t before = port.written.size();
    rounds.run(60000);
    EXPECT_EQ(port.written.size(), before) << "nothing is fed while asleep";
    EXPECT_EQ(port.opens, 1);
}

TEST(WaveStream, AWaveStartsFromItsFirstFrameWhateverTheStreamWasDoing) {
    const QByteArray first = rampWave(4410), wav = rampWave(3000, 11025);
    struct Case {
        const char* what;
        int rate, channels;
        // Brings the stream to the moment of the play(); returns true when
        // that play() is left to it (made from inside the stream's calls).
        std::function<bool(WaveStream&, FakeStream&, Rounds&)> before;
    } cases[] = {
        {"after a minute asleep, on a 48000 Hz stereo stream", 48000, 2,
         [&](WaveStream& s, FakeStream&, Rounds& r) {
             s.play(info(first));
             r.run(61000);
             return false;
         }},
        {"on the open stream, half a second after a stop", 44100, 1,
         [&](WaveStream& s, FakeStream&, Rounds& r) {
             s.play(info(first));
             r.run(50);
             s.stop();
             r.run(500);
             return false;
         }},
        {"cutting the wave that plays", 44100, 1,
         [&](WaveStream& s, FakeStream&, Rounds& r) {
             s.play(info(first));
             r.run(50);
             return false;
         }},
        {"while the stream closes", 44100, 1,
         [&](WaveStream& s, FakeStream& p, Rounds& r) {
             p.onClose = [&] { s.play(info(wav)); };
             s.play(info(first));
             while (p.closes == 0 && r.now < 5000) r.run(4);
             return true;
         }},
        {"while the stream opens for another wave", 44100, 1,
         [&](WaveStream& s, FakeStream& p, Rounds&) {
             p.onOpen = [&] { s.play(info(wav)); };
             s.play(info(first));
             return true;
         }},
    };
    for (const Case& c : cases) {
        WaveStream stream;
        FakeStream port(c.rate, c.channels);
        Rounds rounds{stream, port};
        const bool playedInside = c.before(stream, port, rounds);
        const size_t mark = port.written.size();
        if (!playedInside) stream.play(info(wav));
        rounds.run(8);
        port.onOpen = port.onClose = nullptr;
        rounds.run(300);
        ASSERT_TRUE(port.isOpen) << c.what;
        const size_t start = firstSound(port.written, qMax(mark, port.openedAt));
        const int frames = c.rate / 20;  // its first 50 ms
        EXPECT_EQ(from(port.written, start, frames * c.channels), beginning(wav, port, frames)) << c.what;
        if (port.opens > 1 || playedInside) EXPECT_EQ(start, port.openedAt) << c.what << ": silence before it";
    }
}

TEST(WaveStream, WithoutADeviceAWaveIsDroppedAndNothingRetriesUntilTheNextSound) {
    WaveStream stream;
    FakeStream port;
    Rounds rounds{stream, port};
    port.available = false;
    const QByteArray wav = rampWave(2205);
    stream.play(info(wav));
    rounds.run(2000);
    EXPECT_EQ(port.opens, 1);
    EXPECT_TRUE(port.written.empty());
    EXPECT_TRUE(stream.asleep());

    port.available = true;
    stream.play(info(wav));
    rounds.run(20);
    EXPECT_EQ(port.opens, 2);
    EXPECT_EQ(from(port.written, 0, 800), beginning(wav, port, 800));

    // The server goes away in the middle of the sound: the stream closes,
    // one attempt to open another finds no device, and the thread sleeps.
    port.breaks = true;
    port.available = false;
    rounds.run(40);
    EXPECT_EQ(port.closes, 1);
    EXPECT_EQ(port.opens, 3);
    EXPECT_TRUE(stream.asleep());
}

namespace {
// How many times a thread of this process has been put on a CPU; -1 where
// the kernel does not tell.
long long timesRun(const QString& threadName) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + "/comm"));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != threadName.toUtf8()) continue;
        QFile stat(tasks.filePath(tid + "/schedstat"));
        if (!stat.open(QIODevice::ReadOnly)) return -1;
        const QList<QByteArray> f = stat.readAll().split(' ');
        return f.size() >= 3 ? f[2].trimmed().toLongLong() : -1;
    }
    return -1;
}

bool within5s(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

// What the test sees of the stream below, from its own thread; it outlives
// the output that owns the stream.
struct Seen {
    std::latch server{1};  // the sound system answers once it counts down
    std::mutex lock;
    std::atomic<bool> connected{false}, isOpen{false};
    std::atomic<int> devices{1}, opens{0}, closes{0};
    std::vector<qint16> written;
    std::vector<qint16> samples() {
        std::lock_guard<std::mutex> g(lock);
        return written;
    }
};

// A stream for the output's own thread, which plays everything at once.  Its
// connection leaves an object of the sound system's in that thread, as a
// real connection does, whose events the thread handles.
struct SharedStream final : StreamPort {
    explicit SharedStream(Seen& seen) : seen(seen) {}
    Seen& seen;
    std::unique_ptr<QObject> system;
    void connect() override {
        seen.server.wait();
        system = std::make_unique<QObject>();
        seen.connected = true;
    }
    int deviceCount() override {
        EXPECT_TRUE(seen.connected) << "asked the sound system before the connection";
        return seen.devices;
    }
    bool open() override {
        ++seen.opens;
        seen.isOpen = true;
        return true;
    }
    void close() override {
        seen.isOpen = false;
        ++seen.closes;
    }
    int rate() const override { return 44100; }
    int channels() const override { return 1; }
    qint64 bytesFree() override { return 1024; }
    qint64 write(const char* data, qint64 size) override {
        std::lock_guard<std::mutex> g(seen.lock);
        const auto* v = reinterpret_cast<const qint16*>(data);
        seen.written.insert(seen.written.end(), v, v + size / 2);
        return size;
    }
};
}  // namespace

TEST(QtWaveOutput, ItsThreadConnectsFirstWakesOnPlayAndIsNeverRunWhileAsleep) {
    Seen seen;
    auto owned = std::make_unique<SharedStream>(seen);
    SharedStream& port = *owned;
    auto output = std::make_unique<QtWaveOutput>(std::move(owned));
    // A slow server: the game's thread goes on meanwhile.
    std::thread server([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        seen.server.count_down();
    });
    const QByteArray wav = rampWave(2205);
    EXPECT_EQ(output->deviceCount(), 1);
    output->play(wav.constData(), wav.size());
    EXPECT_FALSE(seen.connected) << "the game waited for the connection";
    server.join();
    // The sound given before the connection plays from its first frame.
    ASSERT_TRUE(within5s([&] { return seen.opens == 1 && seen.samples().size() >= 4410; }));
    FakeStream shape;
    EXPECT_EQ(from(seen.samples(), 0, 4410), beginning(wav, shape, 4410));
    // Connected, the count is the sound system's.
    seen.devices = 0;
    EXPECT_EQ(output->deviceCount(), 0);
    seen.devices = 1;
    // A second of silence later the stream closes and the thread sleeps.
    ASSERT_TRUE(within5s([&] { return seen.closes == 1; }));
    EXPECT_FALSE(seen.isOpen);

    // Asleep, the thread still handles the sound system's events.
    std::atomic<bool> handled{false};
    QMetaObject::invokeMethod(port.system.get(), [&] { handled = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(within5s([&] { return handled.load(); })) << "an event of the sound system waits for the next sound";

    const long long before = timesRun(QStringLiteral("tiri-sound"));
    if (before >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_LE(timesRun(QStringLiteral("tiri-sound")) - before, 2) << "woken while asleep";
    }

    output->play(wav.constData(), wav.size());
    ASSERT_TRUE(within5s([&] { return seen.opens == 2 && seen.isOpen; }));
    // Ended while a sound plays, the output closes its stream in its thread.
    output.reset();
    EXPECT_FALSE(seen.isOpen);
    EXPECT_EQ(seen.closes, 2);
    if (before < 0) GTEST_SKIP() << "the kernel does not count a thread's runs here: its sleep went unchecked";
}

TEST(QtWaveOutput, EndedBeforeItsConnectionIsMadeItEndsOnceConnectedWithoutOpeningAStream) {
    Seen seen;
    auto output = std::make_unique<QtWaveOutput>(std::make_unique<SharedStream>(seen));
    const QByteArray wav = rampWave(2205);
    output->play(wav.constData(), wav.size());
    std::thread server([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        seen.server.count_down();
    });
    output.reset();
    server.join();
    EXPECT_TRUE(seen.connected);
    EXPECT_EQ(seen.opens, 0) << "a stream opened after the output was ended";
}
