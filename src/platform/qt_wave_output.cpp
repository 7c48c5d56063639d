#include "platform/qt_wave_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QtEndian>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>
#include <cstring>
#include <latch>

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
    step_ = wave_.valid() && outRate_ > 0 ? static_cast<double>(wave_.rate) / outRate_ : 0;
}

void WaveMixer::setWave(const WaveInfo& w) {
    wave_ = w;
    pos_ = 0;
    step_ = w.valid() && outRate_ > 0 ? static_cast<double>(w.rate) / outRate_ : 0;
}

bool WaveMixer::render(qint16* dst, qint64 frames) {
    bool sounded = false;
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
                sounded = true;
            }
        }
        for (int c = 0; c < outChannels_; ++c) *dst++ = v;
    }
    return sounded;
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

// ---------------------------------------------------------------- WaveStream

void WaveStream::play(const WaveInfo& w) {
    std::lock_guard<std::mutex> g(lock_);
    if (!w.valid()) {
        mixer_.clear();
        return;
    }
    mixer_.setWave(w);
    kicked_ = true;
    wake_.notify_all();
}

void WaveStream::stop() {
    std::lock_guard<std::mutex> g(lock_);
    mixer_.clear();
}

void WaveStream::quit() {
    std::lock_guard<std::mutex> g(lock_);
    quit_ = true;
    wake_.notify_all();
}

bool WaveStream::asleep() const {
    std::lock_guard<std::mutex> g(lock_);
    return asleepLocked();
}

bool WaveStream::wait() {
    std::unique_lock<std::mutex> g(lock_);
    if (asleepLocked())
        wake_.wait(g, [this] { return quit_ || !asleepLocked(); });
    else
        wake_.wait_for(g, std::chrono::milliseconds(kFeedMs), [this] { return quit_ || kicked_; });
    kicked_ = false;
    return !quit_;
}

void WaveStream::closeLocked(std::unique_lock<std::mutex>& g, StreamPort& port) {
    // The server may take a while: play() and stop() go on meanwhile, and a
    // wave given now opens a new stream in the next round.
    g.unlock();
    port.close();
    g.lock();
    open_ = false;
    pending_.clear();
}

void WaveStream::feed(StreamPort& port, qint64 nowMs) {
    std::unique_lock<std::mutex> g(lock_);
    if (!open_) {
        if (!mixer_.playing()) return;
        g.unlock();
        const bool opened = port.open();
        g.lock();
        if (!opened) {
            // No device: the wave plays nothing, and the next play() tries again.
            mixer_.clear();
            return;
        }
        open_ = true;
        pending_.clear();
        mixer_.setFormat(port.rate(), port.channels());
        lastSoundMs_ = nowMs;
    }
    const qint64 frames = 128;
    const qint64 step = frames * 2 * port.channels();
    g.unlock();

    // The mixer runs under the lock, the stream's calls outside it, so that
    // the game never waits for the sound server.
    qint64 free = port.bytesFree();
    bool broken = free < 0;
    while (!broken) {
        if (pending_.empty()) {
            if (free < step) break;
            chunk_.resize(static_cast<size_t>(step / 2));
            g.lock();
            if (mixer_.render(chunk_.data(), frames)) lastSoundMs_ = nowMs;
            g.unlock();
            const char* bytes = reinterpret_cast<const char*>(chunk_.data());
            pending_.assign(bytes, bytes + step);
        }
        if (free <= 0) break;
        const qint64 written = port.write(pending_.data(), qMin<qint64>(free, static_cast<qint64>(pending_.size())));
        if (written < 0) broken = true;
        if (written <= 0) break;
        pending_.erase(pending_.begin(), pending_.begin() + written);
        free -= written;
    }

    g.lock();
    if (broken) {
        // The server went away: the next round opens a new stream for what
        // still plays, or finds no device and drops it.
        closeLocked(g, port);
        return;
    }
    if (mixer_.playing()) lastSoundMs_ = nowMs;
    else if (nowMs - lastSoundMs_ >= kIdleMs) closeLocked(g, port);
}

// ---------------------------------------------------------------- the stream over QAudioSink

namespace {

constexpr int kBufferMs = 25;

class QtSinkPort final : public StreamPort {
public:
    ~QtSinkPort() override { close(); }

    bool open() override {
        close();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return false;
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(44100);
        if (!device.isFormatSupported(format)) {
            const QAudioFormat preferred = device.preferredFormat();
            format.setSampleRate(preferred.sampleRate() > 0 ? preferred.sampleRate() : 48000);
            format.setChannelCount(preferred.channelCount() == 1 ? 1 : 2);
        }
        rate_ = format.sampleRate();
        channels_ = format.channelCount();
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(format.bytesForDuration(qint64(kBufferMs) * 1000));
        io_ = sink_->start();
        if (!io_ || sink_->error() != QAudio::NoError) {
            close();
            return false;
        }
        return true;
    }

    void close() override {
        io_ = nullptr;
        if (sink_) sink_->stop();
        sink_.reset();
    }

    int rate() const override { return rate_; }
    int channels() const override { return channels_; }

    qint64 bytesFree() override {
        if (!io_ || sink_->state() == QAudio::StoppedState) return -1;
        return sink_->bytesFree();
    }

    qint64 write(const char* data, qint64 size) override {
        if (!io_ || sink_->state() == QAudio::StoppedState) return -1;
        return io_->write(data, size);
    }

private:
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;
    int rate_ = 44100;
    int channels_ = 1;
};

// The stream's thread.  It feeds the stream while it is open and otherwise
// sleeps in WaveStream::wait(); its first act is the connection to the sound
// system, which can take the server a few milliseconds.
class StreamThread final : public QThread {
public:
    StreamThread(WaveStream& stream, std::latch& connected) : stream_(stream), connected_(connected) {}

protected:
    void run() override {
        QMediaDevices::audioOutputs();
        connected_.count_down();
        QtSinkPort port;
        QElapsedTimer clock;
        clock.start();
        while (stream_.wait()) {
            stream_.feed(port, clock.elapsed());
            // The sink's own timers and deferred deletions, now and then.
            QCoreApplication::processEvents();
        }
        port.close();
    }

private:
    WaveStream& stream_;
    std::latch& connected_;
};

}  // namespace

struct QtWaveOutput::Impl {
    WaveStream stream;
    std::latch connected{1};
    StreamThread thread{stream, connected};
};

QtWaveOutput::QtWaveOutput() : d_(std::make_unique<Impl>()) { d_->thread.start(); }

QtWaveOutput::~QtWaveOutput() {
    d_->stream.quit();
    d_->thread.wait();
}

int QtWaveOutput::deviceCount() {
    // Started with the output, the connection is usually made long before
    // the first sound asks for it.
    d_->connected.wait();
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

void QtWaveOutput::play(const char* wave, qsizetype size) { d_->stream.play(parseWave(wave, size)); }

void QtWaveOutput::stop() { d_->stream.stop(); }

}  // namespace tiri
