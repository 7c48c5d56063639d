#pragma once
// The program's wave output over QAudioSink.
//
// One output stream is opened with the first sound and kept running in a
// thread of its own, feeding silence between sounds: starting a sound is then
// only a matter of pointing the mixer at new bytes, so it is heard within the
// stream's small buffer (about 25 ms), and the sound server never suspends
// the sink under a child waiting for the next click.  Waves are PCM, 8 or 16
// bits, mono or stereo, at any rate: the mixer resamples them to the stream.

#include "platform/seams.h"

#include <memory>

namespace tiri {

class QtWaveOutput final : public WaveOutput {
public:
    QtWaveOutput();
    ~QtWaveOutput() override;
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
    // Fills frames frames (outChannels samples each) of signed 16-bit samples.
    void render(qint16* dst, qint64 frames);

private:
    double sample(qint64 frame) const;
    int outRate_ = 44100;
    int outChannels_ = 1;
    WaveInfo wave_;
    double pos_ = 0;
    double step_ = 0;
};

}  // namespace tiri
