#include "hud/ThumbReach.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "services/AccessOptions.h"

float ThumbReach::Growth(eng::Vec2 screenSize) {
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) return 1.0f;
    constexpr float W = eng::Canvas::REFERENCE_WIDTH;
    constexpr float H = eng::Canvas::REFERENCE_HEIGHT;
    const float shortSide = std::min(screenSize.x, screenSize.y);
    const float longSide = std::max(screenSize.x, screenSize.y);
    const float upright = std::min(shortSide / W, longSide / H);
    const float canvas = std::min(screenSize.x / W, screenSize.y / H);
    return std::max(1.0f, upright / canvas);
}

eng::RectLayout ThumbReach::Mirrored(const eng::RectLayout& layout) {
    eng::RectLayout mirrored = layout;
    mirrored.anchorMin.x = 1.0f - layout.anchorMax.x;
    mirrored.anchorMax.x = 1.0f - layout.anchorMin.x;
    mirrored.pivot.x = 1.0f - layout.pivot.x;
    mirrored.anchoredPosition.x = -layout.anchoredPosition.x;
    return mirrored;
}

void ThumbReach::Awake() {
    if (const auto* rect = GetComponent<eng::RectTransform>())
        upright_ = eng::RectLayout{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(),
                                   rect->SizeDelta()};
    Follow(true);
}

void ThumbReach::OnEnable() { Follow(false); }

void ThumbReach::LateUpdate() { Follow(false); }

// The canvas the control is on, looked up through the parents' components only when it has
// none or has left it: this runs every frame, and walking up the parents is cheap.
const eng::Canvas* ThumbReach::FindCanvas() {
    if (!canvas_ || canvas_->IsDestroyPending() || !canvas_->Owner().IsSelfOrAncestorOf(Owner()))
        canvas_ = GetComponentInParent<eng::Canvas>();
    return canvas_.get();
}

// Laid out again only when the screen or the hand has changed: a turned phone, a resized
// window, the switch pressed.
void ThumbReach::Follow(bool force) {
    eng::RectTransform* rect = rect_.Get(Owner());
    const eng::Canvas* canvas = FindCanvas();
    if (!rect || !canvas) return;
    const eng::Vec2 screen = canvas->ScreenSize();
    const bool left = AccessOptions::LeftHanded();
    if (!force && screen == laidOutFor_ && left == laidOutLeft_) return;
    laidOutFor_ = screen;
    laidOutLeft_ = left;
    const eng::RectLayout& place = IsLandscape(screen) && landscape ? *landscape : upright_;
    rect->SetLayout(left ? Mirrored(place) : place);
    if (!grows) return;
    const float growth = Growth(screen);
    Owner().localScale = eng::Vec3(growth, growth, 1.0f);
}
