#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundStream.h"

// Small signals and measures for the mixer's tests.
namespace audiotest {

// A mono sine clip at full scale.
inline eng::AudioClipHandle Sine(float hz, float seconds, int rate = 44100) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(32767.0 * std::sin(6.283185307179586 * hz * i / rate)));
    return eng::AudioClip::FromSamples("sine", std::move(samples), rate);
}

// A stream whose left channel counts its frames (frame n reads n / 1e6) for `frames` frames.
class CountingStream : public eng::SoundStream {
public:
    explicit CountingStream(size_t frames) : frames_(frames) {}
    size_t Render(float* out, size_t frames, int) override {
        size_t done = 0;
        for (; done < frames && next_ < frames_; ++done, ++next_) {
            out[2 * done] = static_cast<float>(next_) * 1e-6f;
            out[2 * done + 1] = 0.0f;
        }
        return done;
    }

private:
    size_t frames_;
    size_t next_ = 0;
};

inline eng::AudioClipHandle Counting(size_t frames) {
    return eng::AudioClip::Streamed("counting", 1.0f, [frames] { return std::make_unique<CountingStream>(frames); });
}

// Root mean square of one channel of stereo frames [from, to).
inline double Rms(const std::vector<float>& stereo, int channel, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t f = from; f < to; ++f) sum += stereo[2 * f + channel] * stereo[2 * f + channel];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

// Rising zero crossings per second of one channel.
inline double Frequency(const std::vector<float>& stereo, int channel, size_t from, size_t to, int rate) {
    int crossings = 0;
    for (size_t f = from + 1; f < to; ++f)
        if (stereo[2 * (f - 1) + channel] < 0.0f && stereo[2 * f + channel] >= 0.0f) ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}

}  // namespace audiotest
