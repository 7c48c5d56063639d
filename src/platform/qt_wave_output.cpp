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

#include <atomic>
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
    if (w.valid()) mixer_.setWave(w);
    else mixer_.clear();
}

void WaveStream::stop() {
    std::lock_guard<std::mutex> g(lock_);
    mixer_.clear();
}

bool WaveStream::asleep() const {
    std::lock_guard<std::mutex> g(lock_);
    return asleepLocked();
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

    // The first call into the sound system connects to it; the connection
    // belongs to the thread that makes it, which handles its events.
    void connect() override { QMediaDevices::audioOutputs(); }
    int deviceCount() override { return static_cast<int>(QMediaDevices::audioOutputs().size()); }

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

// The stream's thread.  Its first act is the connection to the sound system.
// Then its event loop runs a round of feeding every kFeedMs while the stream
// is open or a wave waits, and no timer at all while it is asleep: a play()
// posts it a round, also one given before the connection was made, which
// the loop takes up once it runs.
class StreamThread final : public QThread {
public:
    StreamThread(WaveStream& stream, StreamPort& port) : stream_(stream), port_(port) {
        setObjectName(QStringLiteral("tiri-sound"));
        waker_.moveToThread(this);
    }
    bool connected() const { return connected_; }
    // A round soon, in the thread.
    void wake() {
        QMetaObject::invokeMethod(&waker_, [this] { round(); }, Qt::QueuedConnection);
    }

protected:
    void run() override {
        port_.connect();
        connected_ = true;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(WaveStream::kFeedMs);
        QObject::connect(&tick, &QTimer::timeout, &waker_, [this] { round(); });
        tick_ = &tick;
        clock_.start();
        exec();
        tick.stop();
        tick_ = nullptr;
        port_.close();
    }

private:
    // Only ever in the thread, inside exec().
    void round() {
        stream_.feed(port_, clock_.elapsed());
        if (stream_.asleep()) tick_->stop();
        else if (!tick_->isActive()) tick_->start();
    }

    WaveStream& stream_;
    StreamPort& port_;
    QObject waker_;  // lives in the thread: what play() posts to
    std::atomic<bool> connected_{false};
    QTimer* tick_ = nullptr;
    QElapsedTimer clock_;
};

}  // namespace

struct QtWaveOutput::Impl {
    explicit Impl(std::unique_ptr<StreamPort> p) : port(std::move(p)), thread(stream, *port) {}
    WaveStream stream;
    std::unique_ptr<StreamPort> port;
    StreamThread thread;
};

QtWaveOutput::QtWaveOutput() : QtWaveOutput(std::make_unique<QtSinkPort>()) {}

QtWaveOutput::QtWaveOutput(std::unique_ptr<StreamPort> port) : d_(std::make_unique<Impl>(std::move(port))) {
    d_->thread.start();
}

QtWaveOutput::~QtWaveOutput() {
    // Asked before its loop runs, the thread ends as soon as it is connected.
    d_->thread.quit();
    d_->thread.wait();
}

int QtWaveOutput::deviceCount() {
    // The game never waits for the connection: until it is made, a sound is
    // handed to the stream's thread, which plays it once connected or drops
    // it where no device opens.
    if (!d_->thread.connected()) return 1;
    return d_->port->deviceCount();
}

void QtWaveOutput::play(const char* wave, qsizetype size) {
    d_->stream.play(parseWave(wave, size));
    d_->thread.wake();
}

void QtWaveOutput::stop() { d_->stream.stop(); }

}  // namespace tiri
