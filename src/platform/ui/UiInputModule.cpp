/*
 * Turns pointer presses and releases into button clicks, and tap requests into screen points.
 * SampleInput shares the screen size before it looks at any pointer, because hits are looked up by
 * screen point on the canvases. PointerDown stores the button it hit under the pointer's id, and
 * PointerUp takes that entry out and compares it with what lies under the release, so several
 * fingers are followed independently.
 */
#include "platform/ui/UiInputModule.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace eng {
namespace {
void ShareScreenSize(const Input& input) {
    for (Canvas* canvas : Canvas::All()) canvas->SetScreenSize(input.ScreenSize());
}

// Control names are tried in order and the first one found wins; the canvas point is only the
// fallback, placed by the last canvas in the list. The screen size is shared here too, as Input
// calls this outside SampleInput.
std::optional<Vec2> ResolveTap(const Input& input, const TapRequest& request) {
    ShareScreenSize(input);
    for (const std::string& name : request.controls)
        if (auto control = Canvas::FindControlOnAny(name)) return control->screenPoint;
    if (!request.canvasPoint) return std::nullopt;
    const std::vector<Canvas*> canvases = Canvas::All();
    if (canvases.empty()) return std::nullopt;
    return canvases.back()->CanvasToScreen(*request.canvasPoint);
}

// The button a press at this point reaches: the one on or above the front-most hit graphic.
Button* ButtonAt(Vec2 screenPoint) {
    Graphic* hit = Canvas::RaycastAll(screenPoint);
    Button* button = hit ? hit->GetComponentInParent<Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
}
}  // namespace

UiInputModule::UiInputModule(Input& input) : input_(input) {
    input.SetTapResolver([&input](const TapRequest& request) { return ResolveTap(input, request); });
}

void UiInputModule::SampleInput() {
    ShareScreenSize(input_);
    if (input_.MousePressedThisFrame()) PointerDown(Input::MOUSE_POINTER_ID, input_.MousePosition());
    if (input_.MouseReleasedThisFrame()) PointerUp(Input::MOUSE_POINTER_ID, input_.MousePosition());
    for (const Touch& touch : input_.Touches()) {
        if (touch.phase == TouchPhase::Began) PointerDown(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Ended) PointerUp(touch.fingerId, touch.position);
        if (touch.phase == TouchPhase::Cancelled) pressed_.erase(touch.fingerId);
    }
}

void UiInputModule::PointerDown(int pointerId, Vec2 screenPoint) {
    Button* button = ButtonAt(screenPoint);
    if (button && button->clickOnPress) {
        // The null entry makes the later release click nothing. It is stored before the click
        // because the handler may do anything, even lead to pressed_ being cleared.
        pressed_[pointerId] = nullptr;
        ClickAt(*button, pointerId);
        return;
    }
    pressed_[pointerId] = button;
}

void UiInputModule::PointerUp(int pointerId, Vec2 screenPoint) {
    auto it = pressed_.find(pointerId);
    if (it == pressed_.end()) return;
    Button* pressed = it->second.get();
    // Erased before the click, so no iterator into pressed_ is in use while the handler runs.
    pressed_.erase(it);
    if (pressed && ButtonAt(screenPoint) == pressed) ClickAt(*pressed, pointerId);
}

void UiInputModule::ClickAt(Button& button, int pointerId) const {
    // Must stay a named local: it has to live until Click returns for the handler to see this
    // input time.
    const HandlingInputAt moment(input_.PointerChangeTime(pointerId));
    button.Click();
}

bool UiInputModule::IsPointerOverUI(int pointerId) const {
    const std::optional<Vec2> position = input_.PointerPosition(pointerId);
    return position && Canvas::RaycastAll(*position) != nullptr;
}

}  // namespace eng
