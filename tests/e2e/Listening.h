#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/Biquad.h"
#include "platform/audio/BufferAudioBackend.h"
#include "platform/audio/PitchTracker.h"

namespace e2e {

// What a listening race sounded like, measured over stretches of game time.
class Listening {
public:
    explicit Listening(const eng::BufferAudioBackend& sound) : rate_(sound.SampleRate()) {
        const std::vector<int16_t>& frames = sound.Frames();
        mono_.resize(frames.size() / 2);
        for (size_t i = 0; i < mono_.size(); ++i) mono_[i] = (frames[2 * i] + frames[2 * i + 1]) / 65536.0f;
        // Pitches are taken below 700 Hz, as an ear follows the engine's note under the
        // brighter sounds over it.
        eng::Biquad first, second;
        first.LowPass(700.0f, 0.707f, static_cast<float>(rate_));
        second.LowPass(700.0f, 0.707f, static_cast<float>(rate_));
        low_.resize(mono_.size());
        for (size_t i = 0; i < mono_.size(); ++i) low_[i] = second.Process(first.Process(mono_[i]));
    }

    int Rate() const { return rate_; }
    double Seconds() const { return static_cast<double>(mono_.size()) / rate_; }
    // The sample of game time t, rounded as the mixer rounds it.
    size_t At(double t) const {
        return std::min(mono_.size(), static_cast<size_t>(std::floor(std::max(0.0, t) * rate_ + 0.5)));
    }

    // The median fundamental (40 to 800 Hz unless told) of tenth-of-a-second windows every 25 ms
    // in [from, to).
    double Pitch(double from, double to, double minHz = 40.0, double maxHz = 800.0) const {
        std::vector<double> found;
        for (double t = from; t + WINDOW <= to + 1e-9; t += 0.025) {
            const double f0 = audiotest::Fundamental(low_, At(t), At(t + WINDOW) - At(t), rate_, minHz, maxHz);
            if (f0 > 0.0) found.push_back(f0);
        }
        if (found.empty()) return 0.0;
        std::nth_element(found.begin(), found.begin() + static_cast<long>(found.size() / 2), found.end());
        return found[found.size() / 2];
    }

    double Level(double from, double to) const { return audiotest::Level(mono_, At(from), At(to) - At(from)); }

    // Mean power at `hz` in [from, to) (Goertzel's filter), relative to full scale.
    double Tone(double hz, double from, double to) const {
        const size_t a = At(from), b = At(to);
        const double w = 2.0 * 3.141592653589793 * hz / rate_;
        const double k = 2.0 * std::cos(w);
        double s1 = 0.0, s2 = 0.0;
        for (size_t i = a; i < b; ++i) {
            const double s = mono_[i] + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double n = static_cast<double>(std::max<size_t>(1, b - a));
        return (s1 * s1 + s2 * s2 - k * s1 * s2) / (n * n);
    }

    struct Pulse {
        double hz = 0.0;        // how often the loudness repeats
        double strength = 0.0;  // the correlation at that rate, 0..1
        double depth = 0.0;     // how far the loudness swings, against its mean
    };
    // How the loudness of the tone at `hz` (in 10 ms windows every 5 ms) pulses at a rate
    // between minHz and maxHz in [from, to).
    Pulse Pulsing(double from, double to, double hz, double minHz, double maxHz) const {
        std::vector<double> loudness;
        for (double t = from; t + 0.01 <= to; t += 0.005) loudness.push_back(std::sqrt(Tone(hz, t, t + 0.01)));
        double mean = 0.0;
        for (double v : loudness) mean += v / static_cast<double>(loudness.size());
        double swing = 0.0;
        for (double& v : loudness) {
            v -= mean;
            swing += v * v / static_cast<double>(loudness.size());
        }
        Pulse best;
        best.depth = mean > 0.0 ? std::sqrt(swing) / mean : 0.0;
        for (size_t lag = static_cast<size_t>(1.0 / (maxHz * 0.005)); lag <= static_cast<size_t>(1.0 / (minHz * 0.005));
             ++lag) {
            double xy = 0.0, xx = 0.0, yy = 0.0;
            for (size_t i = 0; i + lag < loudness.size(); ++i) {
                xy += loudness[i] * loudness[i + lag];
                xx += loudness[i] * loudness[i];
                yy += loudness[i + lag] * loudness[i + lag];
            }
            const double r = xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
            if (r > best.strength) {
                best.hz = 1.0 / (static_cast<double>(lag) * 0.005);
                best.strength = r;
            }
        }
        return best;
    }

    // The first sample from which everything is silent.
    size_t SilentFrom() const {
        size_t i = mono_.size();
        while (i > 0 && mono_[i - 1] == 0.0f) --i;
        return i;
    }
    bool AnySound(double from, double to) const {
        return std::any_of(mono_.begin() + static_cast<long>(At(from)), mono_.begin() + static_cast<long>(At(to)),
                           [](float v) { return v != 0.0f; });
    }
    const std::vector<float>& Mono() const { return mono_; }

private:
    static constexpr double WINDOW = 0.1;
    int rate_;
    std::vector<float> mono_;
    std::vector<float> low_;
};

}  // namespace e2e
