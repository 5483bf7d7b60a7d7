#pragma once
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/EngineSynth.h"
#include "platform/core/Component.h"

// The pacer's engine: quieter than the player's, placed by where it is from the player's car:
// fainter with distance, to the side it is on, and bent in pitch as it closes or draws away.
// Its gearbox shifts up by itself at the top of each gear's window.
class PacerVoice : public eng::Component {
public:
    static constexpr float VOLUME = 0.5f;
    static constexpr float NEAR = 6.0f;              // m: as loud as it gets this close
    static constexpr float SPEED_OF_SOUND = 343.0f;  // m/s

    eng::Ref<eng::AudioSource> source;  // on the pacer (scene)
    eng::EngineCharacter character;     // scene

    const eng::EngineTone& Tone() const { return *tone_; }

    void Start() override;
    void Update() override;

private:
    void Shift(float kmh, float dt);
    void Place(float dt);

    std::shared_ptr<eng::EngineTone> tone_ = std::make_shared<eng::EngineTone>();
    int gear_ = 1;
    float lastKmh_ = 0.0f;
    float lastDistance_ = -1.0f;
    float separating_ = 0.0f;  // m/s the cars draw apart (negative: closing)
};
