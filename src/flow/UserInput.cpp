/*
 * Polls the pointer once per call and turns it into callbacks. A touch takes precedence over the
 * mouse, and a point over the UI is withheld from the game on either route. Touch phases arrive
 * ready-made, while the mouse path works out its own from moving and prevPos, which carry over
 * between polls.
 */
#include "flow/UserInput.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/UiInputModule.h"

namespace eng {
namespace {
void Call(const UserInput::PointCallback& callback, Vec2 point) {
    if (callback) callback(point);
}

bool OverUi(int pointerId) {
    const UiInputModule* ui = Engine::Current().TryService<UiInputModule>();
    return ui && ui->IsPointerOverUI(pointerId);
}
}  // namespace

// controlStationary stays empty here, so Call drops hold-still reports.
UserInput::UserInput(PointCallback start, PointCallback move, PointCallback end)
    : controlStart(std::move(start)), controlMove(std::move(move)), controlEnd(std::move(end)) {}

UserInput::UserInput(PointCallback start, PointCallback move, PointCallback stationary, PointCallback end)
    : controlStart(std::move(start)),
      controlMove(std::move(move)),
      controlStationary(std::move(stationary)),
      controlEnd(std::move(end)) {}

void UserInput::UserControl() {
    const Input* input = Engine::Current().TryService<Input>();
    if (!input) return;
    if (input->TouchCount() > 0) {
        TouchControl(input->GetTouch(0));
    } else {
        MouseControl(*input);
    }
}

void UserInput::TouchControl(const Touch& first) {
    if (OverUi(first.fingerId)) return;
    switch (first.phase) {
        case TouchPhase::Began: Call(controlStart, first.position); break;
        case TouchPhase::Moved: Call(controlMove, first.position); break;
        case TouchPhase::Stationary: Call(controlStationary, first.position); break;
        case TouchPhase::Ended: Call(controlEnd, first.position); break;
        case TouchPhase::Cancelled: break;
    }
}

void UserInput::MouseControl(const Input& input) {
    const Vec3 p(input.MousePosition(), 0.0f);
    const Vec2 point(p);
    if (input.MouseHeld()) {
        if (!OverUi(Input::MOUSE_POINTER_ID)) {
            if (!moving) {
                // Set before the callback so that later polls of the same press do not start it
                // again.
                moving = true;
                Call(controlStart, point);
            }
            // Also runs on the frame of the start, so a press gives two callbacks at once. With
            // threshold 1, a shift of (0.6, 0.6) is about 0.85 pixels and counts as still; exactly
            // 1 counts as a move.
            Call(glm::distance(p, prevPos) < threshold ? controlStationary : controlMove, point);
        }
    } else if (input.MouseReleasedThisFrame() && !OverUi(Input::MOUSE_POINTER_ID)) {
        moving = false;
        Call(controlEnd, point);
    }
    // Updated over the UI and with no button held too, so the next distance spans one mouse poll
    // only.
    prevPos = p;
}

}  // namespace eng
