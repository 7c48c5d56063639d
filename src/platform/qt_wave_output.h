#pragma once
// The program's wave output over QAudioSink.
//
// The output stream lives in a thread of its own and is open only while there
// is something to hear: a sound opens it, the mixer feeds it every few
// milliseconds, and after a second of silence the thread closes it, stops its
// timer and sleeps in its event loop until the next play() wakes it.  Asleep,
// no timer wakes the thread, no stream is fed and the sound server is free to
// suspend the card; the sound system's own events (a server that went away
// and its reconnection) are still handled there.  The thread also makes the
// first connection to the sound system, as soon as the output is built, and
// the game's own thread never waits for it: a sound given before it is made
// plays once it is, from its first frame.  Waves are PCM, 8 or 16 bits,
// mono or stereo, at any rate: the mixer resamples them to the stream.

#include "platform/seams.h"

#include <memory>
#include <mutex>
#include <vector>

namespace tiri {

class StreamPort;

// Build it once the application object exists.
class QtWaveOutput final : public WaveOutput {
public:
    QtWaveOutput();  // over QAudioSink
    explicit QtWaveOutput(std::unique_ptr<StreamPort> port);
    ~QtWaveOutput() override;
    // 1 until the connection is made (a sound given meanwhile is dropped
    // where no device opens), then the sound system's count.
    int deviceCount() override;
    void play(const char* wave, qsizetype size) override;
    void stop() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// What a wave file holds, as far as playing it goes.
struct WaveInfo {
    const unsigned char* samples = nullptr;  // start of the data chunk
    qint64 frames = 0;
    int rate = 0;
    int bits = 0;
    int channels = 0;
    bool valid() const { return samples && frames > 0 && rate > 0; }
};
// Reads a RIFF WAVE image; invalid (default) unless it is uncompressed PCM of
// 8 or 16 bits, 1 or 2 channels, with its data inside the bytes given.
WaveInfo parseWave(const char* bytes, qsizetype size);

// Renders the wave it was given, resampled to the stream's rate and spread
// over its channels, then silence.
class WaveMixer {
public:
    void setFormat(int outRate, int outChannels);
    void setWave(const WaveInfo& w);
    void clear() { wave_ = WaveInfo(); }
    bool playing() const { return wave_.valid(); }
    // Fills frames frames (outChannels samples each) of signed 16-bit samples;
    // true when any of them came from the wave.
    bool render(qint16* dst, qint64 frames);

private:
    double sample(qint64 frame) const;
    int outRate_ = 44100;
    int outChannels_ = 1;
    WaveInfo wave_;
    double pos_ = 0;
    double step_ = 0;
};

// An output stream as the feeding sees it.  Only the stream's thread calls
// it, but for deviceCount().
class StreamPort {
public:
    virtual ~StreamPort() = default;
    // The first contact with the sound system, before anything else.
    virtual void connect() {}
    // Output devices there are now; asked from the game's thread, once
    // connect() has returned.
    virtual int deviceCount() = 0;
    // Opens a stream on the default device, empty; false where there is none.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Bytes the stream takes now without blocking; negative once it broke.
    virtual qint64 bytesFree() = 0;
    // Bytes taken, negative once the stream broke.
    virtual qint64 write(const char* data, qint64 size) = 0;
};

// The wave that plays and the state of the stream, shared by the game's
// thread (play, stop) and the stream's thread (feed, asleep).
class WaveStream {
public:
    static constexpr int kIdleMs = 1000;  // silence before the stream closes
    static constexpr int kFeedMs = 4;     // between two rounds of feeding

    // Each returns once the stream reads only the new wave, or nothing; the
    // stream's thread needs a round soon after a play().
    void play(const WaveInfo& w);
    void stop();

    // One round at nowMs: opens the stream for a wave that waits (dropping the
    // wave where no device opens), fills the stream's free space from the
    // mixer, and closes the stream after kIdleMs of silence.
    void feed(StreamPort& port, qint64 nowMs);
    // Closed, with nothing to play: no round is needed until the next play().
    bool asleep() const;

private:
    bool asleepLocked() const { return !open_ && !mixer_.playing(); }
    void closeLocked(std::unique_lock<std::mutex>& g, StreamPort& port);

    mutable std::mutex lock_;
    WaveMixer mixer_;
    bool open_ = false;
    qint64 lastSoundMs_ = 0;
    std::vector<qint16> chunk_;
    std::vector<char> pending_;  // rendered, not yet taken by the stream
};

}  // namespace tiri
