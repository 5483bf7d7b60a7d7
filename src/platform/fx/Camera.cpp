/*
 * Keeps the main camera in one process-wide slot.
 */
#include "platform/fx/Camera.h"

namespace eng {
namespace {
Ref<Camera>& MainSlot() {
    static Ref<Camera> slot;
    return slot;
}
}  // namespace

Camera* Camera::Main() { return MainSlot().get(); }

void Camera::MakeMain() { MainSlot() = Ref<Camera>(this); }

void Camera::Awake() {
    // A tagged camera takes the slot even from another tagged one.
    if (!MainSlot() || Owner().tag == MAIN_CAMERA_TAG) MakeMain();
}

}  // namespace eng
