#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace eng {
class Canvas;
}

// Keeps a HUD control where a thumb reaches it, at the size a thumb can hit, on any screen.
// This is the one layout rule of the race HUD beyond the canvas's own.
//
// The canvas is scaled to fit its 1080 x 1920 portrait design whole on the screen: held
// upright, a phone matches its width; turned on its side, it matches its height, and every
// element shrinks to what a screen a third as tall would show (a 600-unit gear gate becomes
// 225 pixels on a 1280 x 720 screen). A control with a ThumbReach grows about its pivot back
// to the size it has on the same screen held upright, and in landscape stands at its
// `landscape` place when it has one: by the lower corner, where a thumb rests when the phone
// is held by its two ends. Upright it keeps the layout the scene gave it.
//
// For a left-handed player (AccessOptions "LeftHanded") every such place is mirrored left for
// right, from the frame the switch is pressed: the control stands where the left thumb
// reaches, its own insides as they are.
class ThumbReach : public eng::Component {
public:
    // Where the control stands on a screen wider than tall; without one it keeps its place.
    std::optional<eng::RectLayout> landscape;
    // False for a part of a cluster that grows as a whole: it only follows the hand.
    bool grows = true;

    // How many times larger than the canvas's scale a thumb control is drawn on a screen of
    // this size: the scale the screen would have held upright, over the canvas's own. 1 on
    // any screen at least as tall as wide.
    static float Growth(eng::Vec2 screenSize);
    // Wider than tall.
    static bool IsLandscape(eng::Vec2 screenSize) { return screenSize.x > screenSize.y; }
    // The layout seen in a mirror standing upright: anchors, pivot and position left for right.
    static eng::RectLayout Mirrored(const eng::RectLayout& layout);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Follow(bool force);
    const eng::Canvas* FindCanvas();

    eng::RectLayout upright_;
    eng::Vec2 laidOutFor_{0.0f};  // the screen size the control was last laid out for
    bool laidOutLeft_ = false;    // and whether for the left hand
    eng::KeptComponent<eng::RectTransform> rect_;
    eng::Ref<eng::Canvas> canvas_;
};
