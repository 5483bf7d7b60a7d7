#pragma once
#include "platform/anim/ColorAnimatable.h"
#include "platform/core/Component.h"

namespace eng {

// Something the canvas draws in its element's rectangle: an Image or a Text. The element needs
// a RectTransform on the same object to be drawn and hit.
class Graphic : public Component, public ColorAnimatable {
public:
    // Whether the element catches the pointer: it is then "over the UI" and hides what is
    // below it from clicks.
    bool raycastTarget = true;

    // Colour as RGBA, each in [0, 1].
    Vec4 Color() const { return color_; }
    void SetColor(const Vec4& color) { color_ = color; }
    // The colour to draw with: the alpha multiplied by every group alpha above the element.
    Vec4 DrawColor() const;

    // Animation clips drive the colour through this.
    void SetAnimatedColor(const Vec4& color) override { SetColor(color); }
    Vec4 AnimatedColor() const override { return Color(); }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Vec4 color_{1.0f};
};

}  // namespace eng
