#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace eng {

class Button;
class Graphic;
class RectTransform;

// A control found by name, and where to tap it.
struct ControlPoint {
    Button* button = nullptr;
    Vec2 screenPoint{0.0f};
};

// The screen HUD: the root of a tree of RectTransform elements, laid out on a canvas of the
// reference resolution 1080 x 1920 (portrait) scaled to the screen.
//
// The scale is the largest that keeps the whole reference rectangle on screen: a phone taller
// than 9:16 matches the width (the canvas grows taller than 1920), a wider screen (a tablet, a
// desktop window) matches the height (the canvas grows wider than 1080). What is laid out in
// the reference rectangle is never cut off; anchors place the rest.
//
// Canvas units have their origin at the lower-left corner, y up; an element's world position
// is its position on the canvas. Screen pixels have their origin at the top-left corner, y
// down. Children are drawn in sibling order, depth first, so a later sibling is drawn over an
// earlier one and is hit first. The canvas object should be a root of its scene.
class Canvas : public Component {
public:
    static constexpr float REFERENCE_WIDTH = 1080.0f;
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    // Canvases with a higher order are drawn over, and hit before, lower ones.
    int sortingOrder = 0;
    // Every text is drawn this many times its size, each no larger than fits its element, for
    // players who want larger text.
    float textScale = 1.0f;

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sizes that are not positive are ignored. Lays the tree out again, keeping anchored positions.
    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const { return screenSize_; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas in canvas units.
    Vec2 Size() const { return screenSize_ / ScaleFactor(); }
    Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;

    // Enabled graphics on active objects that have a RectTransform, back to front.
    std::vector<Graphic*> DrawOrder() const;
    // The front-most raycast-target graphic under the screen point, if any.
    Graphic* Raycast(Vec2 screenPoint) const;
    // The front-most interactable Button with this control name, and its centre on screen.
    std::optional<ControlPoint> FindControl(const std::string& name) const;

    // Enabled canvases of the running engine, back to front.
    static std::vector<Canvas*> All();
    // Over every canvas, front first.
    static Graphic* RaycastAll(Vec2 screenPoint);
    static std::optional<ControlPoint> FindControlOnAny(const std::string& name);

private:
    void Layout();
    RectTransform* AddRect();

    Vec2 screenSize_{REFERENCE_WIDTH, REFERENCE_HEIGHT};
};

}  // namespace eng
