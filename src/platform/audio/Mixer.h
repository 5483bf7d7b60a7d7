#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MixerVoice.h"

namespace eng {

// The engine's software mixer: every voice of every sound source, each with its own volume,
// pitch and pan, mixed into stereo frames at one rate. It runs on the game's thread (a device
// only takes the finished frames), so a streamed clip may read what the game writes between
// frames without locks, and the same requests give the same frames on every machine.
class Mixer {
public:
    static constexpr size_t MAX_VOICES = 48;  // past this the oldest one-shot makes room

    explicit Mixer(int sampleRate);

    int SampleRate() const { return sampleRate_; }
    void Submit(const AudioRequest& request);
    // Writes the next `frames` stereo frames (left, right interleaved) into `out`. Loud mixes
    // are bent smoothly below full scale rather than clipped.
    void Mix(float* out, size_t frames);
    // Voices sounding, fading out or held.
    size_t VoiceCount() const { return voices_.size(); }

private:
    template <class Action>
    void ForEachVoiceOf(AudioSourceId source, Action action);
    void Add(const AudioRequest& request, bool main);

    int sampleRate_;
    std::vector<std::unique_ptr<MixerVoice>> voices_;
    std::vector<float> scratch_;
};

}  // namespace eng
