#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace eng {

class Canvas;
class Image;
class RectTransform;
class Text;

// Where a HUD element sits on the canvas in draw-list terms: its upright rectangle around the
// pivot, scaled by everything above it, and its turn about the screen's Z axis.
struct CanvasPlacement {
    Rect rect;
    Vec2 pivot{0.5f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f};       // canvas units per unit of the element's own rect
};
CanvasPlacement PlaceOnCanvas(const RectTransform& rect);

HudQuad ToHudQuad(const Image& image, const CanvasPlacement& place);
HudText ToHudText(const Text& text, const CanvasPlacement& place);

// Appends the canvas's images and texts, back to front; other graphics are skipped.
void AppendCanvas(const Canvas& canvas, std::vector<HudDraw>& out);

}  // namespace eng
