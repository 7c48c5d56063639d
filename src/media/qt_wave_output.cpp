/*
 * Plays one wave at a time through an output stream that stays open between sounds. play() parses
 * the wave, silences the feed, makes sure the stream runs and hands the wave over; the sink then
 * pulls samples from the feed, which resamples them and gives silence when it has none. The feed
 * points into the caller's bytes and copies nothing, so they must stay alive until the wave ends,
 * stop() is called or another play() replaces it.
 */
#include "media/qt_wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <cstring>

namespace tiri {

WaveInfo parseWave(const char* bytes, qsizetype size) {
    WaveInfo w;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    if (!p || size < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return w;
    qsizetype at = 12;
    int format = 0, channels = 0, rate = 0, bits = 0, align = 0;
    bool haveFmt = false;
    while (at + 8 <= size) {
        const unsigned char* chunk = p + at;
        const quint32 len = qFromLittleEndian<quint32>(chunk + 4);
        const qsizetype body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (len < 16 || body + 16 > size) return {};
            format = qFromLittleEndian<quint16>(p + body);
            channels = qFromLittleEndian<quint16>(p + body + 2);
            rate = static_cast<int>(qFromLittleEndian<quint32>(p + body + 4));
            align = qFromLittleEndian<quint16>(p + body + 12);
            bits = qFromLittleEndian<quint16>(p + body + 14);
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format must come before the data. The align test, 4 for 16-bit stereo, also
            // keeps the division below from meeting a zero.
            if (!haveFmt || format != 1 || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate <= 0 ||
                rate > 192000 || align != channels * bits / 8)
                return {};
            // A declared length beyond the buffer is cut to what is there, and a partial last
            // frame is dropped: 1003 bytes at align 4 give 250 frames.
            const qint64 available = qMin<qint64>(len, size - body);
            w.samples = p + body;
            w.frames = available / align;
            w.rate = rate;
            w.bits = bits;
            w.channels = channels;
            return w;
        }
        // Chunks are padded to even sizes: a body of 5 bytes at 20 puts the next chunk at 26.
        at = body + len + (len & 1);
    }
    return {};
}

namespace {

// Produces the stream's samples: the current wave, resampled, then silence.
class Feed final : public QIODevice {
public:
    Feed(int outRate, int outChannels) : outRate_(outRate), outChannels_(outChannels) { open(QIODevice::ReadOnly); }

    void setWave(const WaveInfo& w) {
        wave_ = w;
        pos_ = 0;
        // Source frames per output frame: 22050 Hz played at 44100 gives 0.5.
        step_ = w.valid() ? static_cast<double>(w.rate) / outRate_ : 0;
    }
    void clear() { wave_ = WaveInfo(); }

    bool isSequential() const override { return true; }
    // Claims a megabyte ready at all times, so the sink goes on pulling through silence.
    qint64 bytesAvailable() const override { return (qint64(1) << 20) + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* out, qint64 maxSize) override {
        const int frameBytes = 2 * outChannels_;
        const qint64 frames = maxSize / frameBytes;
        auto* dst = reinterpret_cast<qint16*>(out);
        for (qint64 i = 0; i < frames; ++i) {
            qint16 v = 0;
            if (wave_.valid()) {
                const qint64 k = static_cast<qint64>(pos_);
                if (k >= wave_.frames) {
                    clear();
                } else {
                    const double frac = pos_ - static_cast<double>(k);
                    const double a = sample(k);
                    // The last frame has no successor and is blended with itself. Elsewhere,
                    // position 10.25 between 100 and 200 gives 125.
                    const double b = k + 1 < wave_.frames ? sample(k + 1) : a;
                    v = static_cast<qint16>(a + (b - a) * frac);
                    pos_ += step_;
                }
            }
            for (int c = 0; c < outChannels_; ++c) *dst++ = v;
        }
        return frames * frameBytes;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    double sample(qint64 frame) const {
        double sum = 0;
        for (int c = 0; c < wave_.channels; ++c) {
            if (wave_.bits == 8) {
                // 8-bit samples are unsigned around 128: 0 becomes -32768 and 255 becomes 32512.
                sum += (static_cast<int>(wave_.samples[frame * wave_.channels + c]) - 128) * 256;
            } else {
                sum += qFromLittleEndian<qint16>(wave_.samples + (frame * wave_.channels + c) * 2);
            }
        }
        return sum / wave_.channels;
    }

    int outRate_;
    int outChannels_;
    WaveInfo wave_;
    double pos_ = 0;
    double step_ = 0;
};

}  // namespace

struct QtWaveOutput::Impl {
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<Feed> feed;
    int bufferMs = 30;

    bool ensureStream() {
        if (sink && sink->error() == QAudio::NoError && sink->state() != QAudio::StoppedState) return true;
        // The sink goes first because it reads from the feed.
        sink.reset();
        feed.reset();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return false;
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(44100);
        if (!device.isFormatSupported(format)) {
            const QAudioFormat preferred = device.preferredFormat();
            format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000);
            // Feed writes the same value to each channel, so mono or stereo will do.
            format.setChannelCount(preferred.channelCount() == 1 ? 1 : 2);
        }
        feed = std::make_unique<Feed>(format.sampleRate(), format.channelCount());
        sink = std::make_unique<QAudioSink>(device, format);
        // The duration is in microseconds: 30 ms at 44100 Hz mono is 2646 bytes.
        sink->setBufferSize(format.bytesForDuration(bufferMs * 1000));
        sink->start(feed.get());
        return sink->error() == QAudio::NoError;
    }
};

QtWaveOutput::QtWaveOutput() : d_(std::make_unique<Impl>()) {}

QtWaveOutput::~QtWaveOutput() {
    // Members are destroyed in reverse order, the feed before the sink, so pulling has to end
    // here.
    if (d_->sink) d_->sink->stop();
}

// Takes effect when a stream is next built; a running one keeps its buffer.
void QtWaveOutput::setBufferMs(int ms) { d_->bufferMs = ms; }

int QtWaveOutput::deviceCount() { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

void QtWaveOutput::play(const char* wave, qsizetype size) {
    const WaveInfo info = parseWave(wave, size);
    // Done before the checks, so an unplayable wave still cuts off the previous one.
    if (d_->feed) d_->feed->clear();
    if (!info.valid()) return;  // not a playable wave: silence
    if (!d_->ensureStream()) return;
    d_->feed->setWave(info);
}

void QtWaveOutput::stop() {
    if (d_->feed) d_->feed->clear();
}

}  // namespace tiri
