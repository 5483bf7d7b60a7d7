/*
 * Picks the backend of a run, keeps it and finds it again through the current engine.
 */
#include "platform/audio/AudioService.h"

#include "platform/audio/SdlMixerBackend.h"

namespace eng {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // Backend() and Render() dereference the pointer unchecked, so it must never be null.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioBackend* AudioService::CurrentBackend() {
    Engine* engine = Engine::TryCurrent();
    AudioService* service = engine ? engine->TryService<AudioService>() : nullptr;
    return service ? &service->Backend() : nullptr;
}

std::unique_ptr<AudioBackend> AudioService::MakeBackend(bool windowMode) {
    if (windowMode) {
        auto mixer = std::make_unique<SdlMixerBackend>();
        // A mixer that did not open is dropped here, and the silent backend takes its place.
        if (mixer->IsOpen()) return mixer;
    }
    return std::make_unique<NullAudioBackend>();
}

}  // namespace eng
