#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicVoice.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundStream.h"
#include "platform/audio/StereoEcho.h"

namespace eng {

// Plays a score, synthesising every note as it comes. A looping stream goes on from the end
// of the piece into its top again without a seam (the last notes ring on over the first);
// otherwise it ends once the last note and its echoes have died away.
class MusicStream : public SoundStream {
public:
    MusicStream(std::shared_ptr<const Score> score, bool loop);
    size_t Render(float* out, size_t frames, int sampleRate) override;

    // The piece as a clip: looping pieces never end by themselves, the others once.
    static AudioClipHandle Clip(std::shared_ptr<const Score> score, bool loop);

private:
    void StartDueNotes();
    int64_t StartSample(const ScoreNote& note) const;
    bool Finished() const;

    std::shared_ptr<const Score> score_;
    bool loop_;
    float rate_ = 0.0f;
    int64_t sample_ = 0;  // since the top of the current pass
    int64_t passSamples_ = 0;
    int64_t tailLeft_ = 0;   // samples of echo still to come after the last note of a single pass
    size_t next_ = 0;        // the next note of the score to start
    int64_t nextStart_ = 0;  // and the sample it starts at
    std::vector<MusicVoice> voices_;
    std::optional<StereoEcho> echo_;
};

}  // namespace eng
