#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace eng {

// One voice of the mixer: a clip's samples read at the voice's pitch (linear interpolation
// from the clip's rate to the mixer's), or a stream of its own. Its two speaker gains glide
// towards their aims a little every frame, so a volume change, a stop or a pause never clicks:
// a stopped or paused voice is silent a few milliseconds later.
class MixerVoice {
public:
    MixerVoice(const AudioRequest& request, bool main, int outputRate);

    AudioSourceId Source() const { return source_; }
    bool IsMain() const { return main_; }
    bool Ended() const { return ended_; }

    // Adds the voice's next `frames` stereo frames into `out`; `scratch` is the mixer's.
    void AddTo(float* out, size_t frames, std::vector<float>& scratch);
    // The source's new volume, pitch and pan; a one-shot keeps its own scales on them.
    void Adjust(float volume, float pitch, float pan);
    void Stop();
    // A pause or a resume takes `fadeSeconds` (at least the few milliseconds of any glide).
    void Pause(float fadeSeconds);
    void Resume(float fadeSeconds);

private:
    void Aim();
    // The gains' step towards their aims, one frame; false when a stopped voice has faded
    // out or a paused one is silent.
    bool Glide();
    void AddSamples(float* out, size_t frames);
    void AddStream(float* out, size_t frames, std::vector<float>& scratch);
    size_t RenderStream(float* into, size_t frames);
    void ReadFrame(double position, float& left, float& right) const;

    AudioSourceId source_;
    bool main_;
    AudioClipHandle clip_;
    const std::vector<int16_t>* samples_ = nullptr;
    size_t clipFrames_ = 0;
    std::unique_ptr<SoundStream> stream_;
    bool loop_;
    int outputRate_;
    double position_ = 0.0;  // in the clip's frames
    float volume_;
    float volumeScale_;
    float pitch_;
    float pitchScale_;
    float pan_;
    bool paused_ = false;
    bool stopping_ = false;
    bool ended_ = false;
    float gainLeft_ = 0.0f;
    float gainRight_ = 0.0f;
    float aimLeft_ = 0.0f;
    float aimRight_ = 0.0f;
    float GlideStep(float seconds) const;

    float glideStep_;  // largest gain change per frame, until the gains reach their aims
};

}  // namespace eng
