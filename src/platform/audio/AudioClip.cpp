#include "platform/audio/AudioClip.h"

namespace eng {

float AudioClip::Length() const {
    if (!HasData()) return declaredLength;
    return static_cast<float>(samples.size() / static_cast<size_t>(channels)) / static_cast<float>(sampleRate);
}

AudioClipHandle AudioClip::Named(std::string name, float lengthSeconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->declaredLength = lengthSeconds;
    return clip;
}

AudioClipHandle AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int sampleRate,
                                       int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->samples = std::move(samples);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    return clip;
}

}  // namespace eng
