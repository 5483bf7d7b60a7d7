#pragma once
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace eng {

struct RecordedAudioRequest {
    AudioRequest request;
    double time;  // game seconds when it was made
};

// Makes no sound and keeps every request, for headless runs and tests.
class SilentAudioBackend : public AudioBackend {
public:
    void Submit(const AudioRequest& request) override;

    const std::vector<RecordedAudioRequest>& Requests() const { return requests_; }
    std::vector<RecordedAudioRequest> OfKind(AudioRequestKind kind) const;
    void Clear() { requests_.clear(); }

private:
    std::vector<RecordedAudioRequest> requests_;
};

}  // namespace eng
