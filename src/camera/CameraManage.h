#pragma once
#include "platform/core/Component.h"

// The chase camera and its set pieces.
// Placeholder: only what the flow controller and the HUD hub call, until the real one lands.
class CameraManage : public eng::Component {
public:
    void GameStartCamera(float /*time*/, bool /*isShaking*/) {}
};
