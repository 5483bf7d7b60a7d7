#pragma once
#include <array>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"
#include "platform/ui/Rect.h"

namespace eng {

// The whole layout of a HUD element at once; fields in the order designated initialisers need.
struct RectLayout {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0.0f};
    Vec2 sizeDelta{100.0f};
};

// Places a HUD element inside its parent's rectangle. Anchors are fractions of the parent's
// rectangle (min = max: a fixed point; apart: the element stretches with the parent), the
// pivot is the fraction of the element's own rectangle that sits at its position, and the
// anchored position is the pivot's offset from the anchor point, in canvas units.
//
// The element's local position is the truth: the anchored position is read from it, so a tween
// or SetPosition on the object moves the element like SetAnchoredPosition does. Changing a size,
// anchor or pivot keeps the anchored position of the element and of everything below it.
// Under the canvas, an element's world position is its position on the canvas.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const;

    void SetAnchoredPosition(Vec2 position);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetSizeDelta(Vec2 sizeDelta);
    void SetLayout(const RectLayout& layout);

    // The rectangle's size: the stretched part of the parent's size plus sizeDelta.
    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The rectangle in the element's own space, around its pivot.
    Rect LocalRect() const;
    // Corners on the canvas, through every rotation and scale above: lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // The smallest upright rectangle around the corners.
    Rect CanvasRect() const;
    bool ContainsCanvasPoint(Vec2 point) const;

    // Runs a layout change below root (sizes, anchors, pivots) and puts every element of root's
    // tree back at its anchored position.
    static void KeepingAnchoredPositions(GameObject& root, const std::function<void()>& change);

private:
    Rect ParentRect() const;
    Vec2 ReferencePoint() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100.0f};
    KeptComponent<RectTransform> parentRect_;  // every rect below asks for it, every frame
};

}  // namespace eng
