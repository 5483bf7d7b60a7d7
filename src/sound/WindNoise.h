#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

// Air rushing past the player's car: from a whisper at 20 km/h to a roar at 250, rising in
// pitch as it grows.
class WindNoise : public eng::Component {
public:
    static constexpr float FROM_KMH = 20.0f;
    static constexpr float FULL_KMH = 250.0f;
    static constexpr float VOLUME = 0.16f;  // at FULL_KMH

    eng::Ref<eng::AudioSource> source;  // on the car, its clip the looping wind (scene)

    void Start() override;
    void Update() override;
};
