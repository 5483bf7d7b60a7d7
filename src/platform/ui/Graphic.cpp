/*
 * Applies the group alphas to a copy, so the graphic's stored colour stays unchanged.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"

namespace eng {

Vec4 Graphic::DrawColor() const {
    Vec4 color = color_;
    color.w *= CanvasGroup::EffectiveAlpha(Owner());
    return color;
}

}  // namespace eng
