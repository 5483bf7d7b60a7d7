/*
 * Stamps each request with the game time at its submission and keeps them in order; OfKind returns
 * copies, which a later Clear leaves untouched.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/core/Time.h"

namespace eng {

void SilentAudioBackend::Submit(const AudioRequest& request) {
    requests_.push_back(RecordedAudioRequest{request, Time::Now()});
}

std::vector<RecordedAudioRequest> SilentAudioBackend::OfKind(AudioRequestKind kind) const {
    std::vector<RecordedAudioRequest> out;
    for (const auto& recorded : requests_)
        if (recorded.request.kind == kind) out.push_back(recorded);
    return out;
}

}  // namespace eng
