#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

namespace eng {

// Holds the sound device of the engine; sound sources send their requests to it, and at the
// render slot of every frame the frame's sound goes out with its picture.
class AudioService : public EngineService {
public:
    explicit AudioService(std::unique_ptr<AudioBackend> backend);

    AudioBackend& Backend() { return *backend_; }
    void Render() override { backend_->Present(); }
    // The backend of the running engine, or null when it has no audio service.
    static AudioBackend* CurrentBackend();
    // The sound device for a run: SDL_mixer in window mode (silent if no device opens); a
    // headless run makes no sound and mixes nothing.
    static std::unique_ptr<AudioBackend> MakeBackend(bool windowMode);

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng
