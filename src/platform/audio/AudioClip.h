#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/SoundStream.h"

namespace eng {

struct AudioClip;
using AudioClipHandle = std::shared_ptr<const AudioClip>;
using SoundStreamFactory = std::function<std::unique_ptr<SoundStream>()>;
using SampleRenderer = std::function<std::vector<int16_t>()>;

// A named sound, in one of three forms: 16-bit PCM samples held from the start; samples
// made the first time a mixer needs them (so runs that nobody hears never make them); or a
// stream made while it plays, a fresh one for every voice. A clip with none of them (headless
// tests, a sound not loaded yet) still has a name and a length and plays as silence.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved frames
    float declaredLength = 0.0f;   // seconds, used when there are no samples held
    SampleRenderer renderSamples;  // makes the samples of a clip that holds none yet
    SoundStreamFactory makeStream;

    // Seconds of sound.
    float Length() const;
    // The samples, made now for a clip that makes them on first use; empty for a stream.
    const std::vector<int16_t>& Samples() const;
    bool HasData() const;
    bool IsStream() const { return static_cast<bool>(makeStream); }

    static AudioClipHandle Named(std::string name, float lengthSeconds);
    static AudioClipHandle FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                       int channels = 1);
    // Samples made by `render` when first needed; `lengthSeconds` must be their length.
    static AudioClipHandle Deferred(std::string name, float lengthSeconds, int sampleRate, SampleRenderer render);
    // A stream of `lengthSeconds` (how long one pass takes before a looping voice starts again).
    static AudioClipHandle Streamed(std::string name, float lengthSeconds, SoundStreamFactory factory);

private:
    mutable std::vector<int16_t> rendered_;
    mutable bool renderedDone_ = false;
};

}  // namespace eng
