#include "platform/qt_wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <mutex>
#include <vector>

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
            if (!haveFmt || format != 1 || (bits != 8 && bits != 16) || (channels != 1 && channels != 2) || rate <= 0 ||
                rate > 192000 || align != channels * bits / 8)
                return {};
            const qint64 available = qMin<qint64>(len, size - body);
            w.samples = p + body;
            w.frames = available / align;
            w.rate = rate;
            w.bits = bits;
            w.channels = channels;
            return w;
        }
        at = body + len + (len & 1);
    }
    return {};
}

void WaveMixer::setFormat(int outRate, int outChannels) {
    outRate_ = outRate;
    outChannels_ = outChannels;
}

void WaveMixer::setWave(const WaveInfo& w) {
    wave_ = w;
    pos_ = 0;
    step_ = w.valid() && outRate_ > 0 ? static_cast<double>(w.rate) / outRate_ : 0;
}

void WaveMixer::render(qint16* dst, qint64 frames) {
    for (qint64 i = 0; i < frames; ++i) {
        qint16 v = 0;
        if (wave_.valid()) {
            const qint64 k = static_cast<qint64>(pos_);
            if (k >= wave_.frames) {
                clear();
            } else {
                const double frac = pos_ - static_cast<double>(k);
                const double a = sample(k);
                const double b = k + 1 < wave_.frames ? sample(k + 1) : a;
                v = static_cast<qint16>(a + (b - a) * frac);
                pos_ += step_;
            }
        }
        for (int c = 0; c < outChannels_; ++c) *dst++ = v;
    }
}

double WaveMixer::sample(qint64 frame) const {
    double sum = 0;
    for (int c = 0; c < wave_.channels; ++c) {
        if (wave_.bits == 8) {
            sum += (static_cast<int>(wave_.samples[frame * wave_.channels + c]) - 128) * 256;
        } else {
            sum += qFromLittleEndian<qint16>(wave_.samples + (frame * wave_.channels + c) * 2);
        }
    }
    return sum / wave_.channels;
}

namespace {

// The output stream lives in a thread of its own, so that a busy moment of
// the game (decoding a big picture, a long handler) never starves it.  It
// writes a few milliseconds at a time, keeping the stream's small buffer full.
class StreamThread final : public QThread {
public:
    StreamThread(std::mutex& lock, WaveMixer& mixer, int bufferMs) : lock_(lock), mixer_(mixer), bufferMs_(bufferMs) {}

protected:
    void run() override {
        std::unique_ptr<QAudioSink> sink;
        QIODevice* io = nullptr;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        std::vector<qint16> chunk;
        int frameBytes = 2;
        auto open = [&] {
            io = nullptr;
            sink.reset();
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull()) return;
            QAudioFormat format;
            format.setSampleFormat(QAudioFormat::Int16);
            format.setChannelCount(1);
            format.setSampleRate(44100);
            if (!device.isFormatSupported(format)) {
                const QAudioFormat preferred = device.preferredFormat();
                format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000);
                format.setChannelCount(preferred.channelCount() == 1 ? 1 : 2);
            }
            {
                std::lock_guard<std::mutex> g(lock_);
                mixer_.setFormat(format.sampleRate(), format.channelCount());
            }
            frameBytes = 2 * format.channelCount();
            sink = std::make_unique<QAudioSink>(device, format);
            sink->setBufferSize(format.bytesForDuration(qint64(bufferMs_) * 1000));
            io = sink->start();
            if (sink->error() != QAudio::NoError) {
                io = nullptr;
                sink.reset();
            }
        };
        QElapsedTimer sinceOpen;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (!io || !sink || sink->state() == QAudio::StoppedState) {
                // The sound server went away: try again now and then.
                if (sinceOpen.isValid() && sinceOpen.elapsed() < 500) return;
                sinceOpen.start();
                open();
                if (!io) return;
            }
            qint64 free = sink->bytesFree();
            const qint64 step = qint64(frameBytes) * 128;
            while (free >= step) {
                chunk.resize(step / 2);
                {
                    std::lock_guard<std::mutex> g(lock_);
                    mixer_.render(chunk.data(), step / frameBytes);
                }
                const qint64 written = io->write(reinterpret_cast<const char*>(chunk.data()), step);
                if (written <= 0) break;
                free -= written;
            }
        });
        sinceOpen.start();
        open();
        tick.start(4);
        exec();
        tick.stop();
        if (sink) sink->stop();
    }

private:
    std::mutex& lock_;
    WaveMixer& mixer_;
    int bufferMs_;
};

}  // namespace

struct QtWaveOutput::Impl {
    std::mutex lock;
    WaveMixer mixer;
    std::unique_ptr<StreamThread> thread;
    int bufferMs = 25;

    void ensureThread() {
        if (thread) return;
        thread = std::make_unique<StreamThread>(lock, mixer, bufferMs);
        thread->start();
    }
};

QtWaveOutput::QtWaveOutput() : d_(std::make_unique<Impl>()) {}

QtWaveOutput::~QtWaveOutput() {
    if (d_->thread) {
        d_->thread->quit();
        d_->thread->wait();
    }
}


int QtWaveOutput::deviceCount() { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

void QtWaveOutput::play(const char* wave, qsizetype size) {
    const WaveInfo info = parseWave(wave, size);
    {
        // Once this returns the stream reads only the new wave (or nothing).
        std::lock_guard<std::mutex> g(d_->lock);
        if (info.valid()) d_->mixer.setWave(info);
        else d_->mixer.clear();
    }
    if (info.valid()) d_->ensureThread();
}

void QtWaveOutput::stop() {
    std::lock_guard<std::mutex> g(d_->lock);
    d_->mixer.clear();
}

}  // namespace tiri
