#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

// The warning while the engine overheats: it sounds as long as the flame gauge rises, faster,
// higher and louder the fuller the gauge, and stops when the gauge falls or the engine blows.
class OverheatAlarm : public eng::Component {
public:
    eng::Ref<eng::AudioSource> source;  // on the car, its clip the looping warning (scene)

    void Start() override;
    void Update() override;

private:
    float lastGauge_ = 0.0f;
};
