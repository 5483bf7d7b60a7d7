#pragma once
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/EngineSynth.h"
#include "platform/core/Component.h"
#include "sound/EngineRevs.h"

// The player's engine, heard: a synthesised engine on the car's own sound source whose revs,
// load and limiter follow the car every frame (EngineRevs). It idles from the scene's start.
class EngineVoice : public eng::Component {
public:
    static constexpr float VOLUME = 0.85f;

    eng::Ref<eng::AudioSource> source;  // the car's engine source (scene)
    eng::EngineCharacter character;     // the engine's sound (scene)

    const eng::EngineTone& Tone() const { return *tone_; }

    void Start() override;
    void Update() override;

private:
    EngineState Read();

    std::shared_ptr<eng::EngineTone> tone_ = std::make_shared<eng::EngineTone>();
    EngineRevs revs_;
    float fullDrive_ = 0.0f;  // the wheels' drive at full throttle: the car's drive multiplier
    int nitroHeld_ = 0;
    int nitroFired_ = 0;
};
