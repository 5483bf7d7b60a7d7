/*
 * Turns a canvas of UI components into the draw list's quads and texts. AppendCanvas walks the
 * graphics in draw order, reduces each one's transform to a CanvasPlacement, and passes that with
 * the component to ToHudQuad or ToHudText. The list keeps the canvas's order, which decides what
 * covers what.
 */
#include "platform/render/HudAdapter.h"

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace eng {

namespace {

// Every method but Radial becomes a horizontal fill.
HudFill ToHudFill(FillMethod method) { return method == FillMethod::Radial ? HudFill::Radial360 : HudFill::Horizontal; }

TextAlign ToTextAlign(HorizontalAlignment align) {
    switch (align) {
        case HorizontalAlignment::Left: return TextAlign::Left;
        case HorizontalAlignment::Right: return TextAlign::Right;
        case HorizontalAlignment::Center: break;
    }
    return TextAlign::Center;
}

TextVAlign ToTextVAlign(VerticalAlignment align) {
    switch (align) {
        case VerticalAlignment::Top: return TextVAlign::Top;
        case VerticalAlignment::Bottom: return TextVAlign::Bottom;
        case VerticalAlignment::Middle: break;
    }
    return TextVAlign::Middle;
}

}  // namespace

// The element's world matrix carries every scale and turn above it: its edges give the drawn
// size and the bottom edge the turn, so a tilted element shows foreshortened, not cut. (The
// corners as RectTransform::CanvasCorners finds them, from one matrix instead of four.)
CanvasPlacement PlaceOnCanvas(const RectTransform& rect) {
    // Example: a 40 x 20 element scaled by 2, with its pivot in the middle and placed at (100,
    // 50), gets size (80, 40), min (60, 30) and scale (2, 2).
    const Mat4 world = rect.Owner().LocalToWorld();
    const Rect local = rect.LocalRect();
    // A w of 0 leaves the translation out, so these are pure edge vectors; Vec2 drops their depth,
    // which shortens a tilted edge.
    const Vec2 across = Vec2(world * Vec4(local.size.x, 0.0f, 0.0f, 0.0f));
    const Vec2 up = Vec2(world * Vec4(0.0f, local.size.y, 0.0f, 0.0f));
    CanvasPlacement place;
    place.pivot = rect.Pivot();
    place.rect.size = Vec2(glm::length(across), glm::length(up));
    // The matrix's last column is where the element's origin, its pivot, lands.
    place.rect.min = Vec2(world[3]) - place.pivot * place.rect.size;
    place.rotation = place.rect.size.x > 0.0f ? glm::degrees(std::atan2(across.y, across.x)) : 0.0f;
    // A side of zero length would divide by zero, so its scale stays 1.
    place.scale = Vec2(local.size.x > 0.0f ? place.rect.size.x / local.size.x : 1.0f,
                       local.size.y > 0.0f ? place.rect.size.y / local.size.y : 1.0f);
    return place;
}

HudQuad ToHudQuad(const Image& image, const CanvasPlacement& place) {
    HudQuad quad;
    quad.rect = place.rect;
    quad.pivot = place.pivot;
    quad.rotation = place.rotation;
    quad.picture = image.sprite.name;
    quad.color = image.DrawColor();
    quad.fill = image.FillAmount();
    // A full image is drawn whole; at zero the method stays set, so HudBatch drops the quad.
    quad.fillMethod = quad.fill < 1.0f ? ToHudFill(image.fillMethod) : HudFill::None;
    return quad;
}

HudText ToHudText(const Text& text, const CanvasPlacement& place, float textScale) {
    HudText out;
    out.rect = place.rect;
    out.pivot = place.pivot;
    out.rotation = place.rotation;
    out.text = text.text;
    out.fontSize = text.fontSize * place.scale.y * textScale;  // a popping caption grows with its element
    out.color = text.DrawColor();
    out.align = ToTextAlign(text.horizontalAlignment);
    out.valign = ToTextVAlign(text.verticalAlignment);
    out.bold = text.bold;
    out.fitWidth = text.fitWidth;
    out.fitBox = textScale != 1.0f;
    return out;
}

void AppendCanvas(const Canvas& canvas, std::vector<HudDraw>& out) {
    for (const Graphic* graphic : canvas.DrawOrder()) {
        // Each graphic needs a RectTransform beside it: the pointer is used unchecked.
        const CanvasPlacement place = PlaceOnCanvas(*graphic->GetComponent<RectTransform>());
        if (const auto* image = dynamic_cast<const Image*>(graphic))
            out.emplace_back(ToHudQuad(*image, place));
        else if (const auto* text = dynamic_cast<const Text*>(graphic))
            out.emplace_back(ToHudText(*text, place, canvas.textScale));
    }
}

}  // namespace eng
