#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"

namespace eng {

// Mixes into memory instead of a device, in step with game time: each request is heard from
// the sample of the game time it was made at, and by the end of every frame the sound up to
// that frame's time is there. For tests that listen to the game and for a run's sound file.
class BufferAudioBackend : public AudioBackend {
public:
    explicit BufferAudioBackend(int sampleRate = 44100);

    void Submit(const AudioRequest& request) override;
    void Present() override;

    int SampleRate() const { return mixer_.SampleRate(); }
    // 16-bit stereo frames, left and right interleaved, from game time 0.
    const std::vector<int16_t>& Frames() const { return frames_; }
    size_t FrameCount() const { return frames_.size() / 2; }
    size_t VoiceCount() const { return mixer_.VoiceCount(); }
    // Everything mixed so far as one stereo clip.
    AudioClipHandle AsClip(std::string name) const;

private:
    void CatchUp();

    Mixer mixer_;
    std::vector<int16_t> frames_;
    std::vector<float> block_;
};

}  // namespace eng
