#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace eng {

// A viewpoint of the scene: the renderer draws what the main camera sees. Colours are RGBA in
// [0, 1]. The camera looks along its object's +Z with +Y up.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Vec4 clearColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The scene's main camera, or null. A camera whose object is tagged "MainCamera" takes
    // the slot when it is created; any other camera only when the slot is empty. The slot
    // reads empty once its camera has been destroyed.
    static Camera* Main();
    void MakeMain();

    void Awake() override;
};

}  // namespace eng
