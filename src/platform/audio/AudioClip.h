#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip;
using AudioClipHandle = std::shared_ptr<const AudioClip>;

// A named sound. Its 16-bit PCM samples are optional: a clip without them (headless tests,
// a sound not loaded yet) still has a name and a length and plays as silence.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved frames
    float declaredLength = 0.0f;   // seconds, used when there are no samples

    // Seconds of sound.
    float Length() const;
    bool HasData() const { return !samples.empty() && sampleRate > 0 && channels > 0; }

    static AudioClipHandle Named(std::string name, float lengthSeconds);
    static AudioClipHandle FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                       int channels = 1);
};

}  // namespace eng
