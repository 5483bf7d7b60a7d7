#pragma once
#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace eng {

class Button;

// Connects the pointer to the HUD. Add it after the Input service: in the input slot of each
// frame it runs after Input has sampled, and there it
//   - gives every canvas the current screen size,
//   - clicks a Button when one pointer went down and came up over it (the same button both
//     times, nothing caught above it, still interactable at the release); a cancelled touch
//     clicks nothing. A button that clicks on the press is clicked when the pointer goes down
//     on it, and its release does nothing more.
// Button handlers so run in the input slot, before every Update of the frame, with
// Time::InputTime() at the moment the press or the release happened.
//
// It also resolves the Input service's tap requests: a control name becomes a tap at that
// control's centre, a canvas point a tap at its place on screen.
class UiInputModule : public EngineService {
public:
    explicit UiInputModule(Input& input);

    void SampleInput() override;
    void OnSceneUnloading() override { pressed_.clear(); }

    // Whether the pointer (Input::MOUSE_POINTER_ID, or a touch's finger id) is over a raycast
    // target of an enabled canvas. A finger that is not on the screen is over nothing.
    bool IsPointerOverUI(int pointerId) const;

private:
    void PointerDown(int pointerId, Vec2 screenPoint);
    void PointerUp(int pointerId, Vec2 screenPoint);
    void ClickAt(Button& button, int pointerId) const;

    Input& input_;
    std::map<int, Ref<Button>> pressed_;
};

}  // namespace eng
