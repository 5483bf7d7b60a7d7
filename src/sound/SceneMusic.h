#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

// Puts the audio manager on a scene's piece of music when the scene starts (a piece already
// playing, or waiting to, goes on).
class SceneMusic : public eng::Component {
public:
    eng::AudioClipHandle piece;  // scene

    void Start() override;
};
