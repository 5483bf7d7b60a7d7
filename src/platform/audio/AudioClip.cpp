/*
 * Builds the clips of every form and answers how long they last and where their samples come from.
 * The factories each fill a fresh clip and hand it out as a pointer to const, which is why the
 * samples rendered on first use live in mutable members.
 */
#include "platform/audio/AudioClip.h"

namespace eng {

float AudioClip::Length() const {
    // Only samples held from the start are measured; a rendered clip keeps its declared length
    // even after rendering. 88200 values in 2 channels at 44100 Hz are 44100 frames, so 1 second.
    if (samples.empty() || sampleRate <= 0 || channels <= 0) return declaredLength;
    return static_cast<float>(samples.size() / static_cast<size_t>(channels)) / static_cast<float>(sampleRate);
}

const std::vector<int16_t>& AudioClip::Samples() const {
    if (!samples.empty() || !renderSamples) return samples;
    // The flag, not emptiness, marks the work as done, so a renderer that returns nothing runs
    // once.
    if (!renderedDone_) {
        rendered_ = renderSamples();
        renderedDone_ = true;
    }
    return rendered_;
}

bool AudioClip::HasData() const {
    if (sampleRate <= 0 || channels <= 0) return false;
    // False for a stream, which IsStream() reports instead.
    return !samples.empty() || static_cast<bool>(renderSamples);
}

AudioClipHandle AudioClip::Named(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->declaredLength = lengthSeconds;
    return clip;
}

AudioClipHandle AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate, int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    return clip;
}

AudioClipHandle AudioClip::Deferred(std::string name, float lengthSeconds, int sampleRate, SampleRenderer render) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->declaredLength = lengthSeconds;
    clip->sampleRate = sampleRate;
    clip->renderSamples = std::move(render);
    return clip;
}

AudioClipHandle AudioClip::Streamed(std::string name, float lengthSeconds, SoundStreamFactory factory) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->declaredLength = lengthSeconds;
    clip->makeStream = std::move(factory);
    return clip;
}

}  // namespace eng
