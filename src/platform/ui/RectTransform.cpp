/*
 * Turns anchors, pivot and size delta into a rectangle around the element's pivot, and converts
 * between the object's local position and its anchored position. Both need the parent's rectangle,
 * so a size is worked out by walking up the chain of rects on each request. A new size, anchor or
 * pivot moves the reference points that positions are measured from, so the setters read the
 * anchored positions first, make the change and then write them back.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace eng {

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Owner().Parent();
    // With no parent, or a parent that has no RectTransform, the element is laid out against a
    // default Rect.
    const RectTransform* parentRect = parent ? parentRect_.Get(*parent) : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

// Where the pivot sits, in the parent's space, when the anchored position is zero.
Vec2 RectTransform::ReferencePoint() const {
    const Rect parent = ParentRect();
    // For a stretched element the pivot picks the point between the two anchors. In a parent 200
    // wide with its pivot in the middle, anchors 0 and 1 and pivot 0.5 give -100 + 200 * 0.5 = 0.
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min + parent.size * anchor;
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(Owner().localPosition) - ReferencePoint(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Only x and y are written, so the object's z stays as it was.
    const Vec2 local = ReferencePoint() + position;
    Owner().localPosition.x = local.x;
    Owner().localPosition.y = local.y;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    KeepingAnchoredPositions(Owner(), [&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    KeepingAnchoredPositions(Owner(), [&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    KeepingAnchoredPositions(Owner(), [&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetLayout(const RectLayout& layout) {
    const auto change = [&] {
        anchorMin_ = layout.anchorMin;
        anchorMax_ = layout.anchorMax;
        pivot_ = layout.pivot;
        sizeDelta_ = layout.sizeDelta;
    };
    // Its own place is set from the layout last: with nothing below it (an element being
    // built) there is no place to keep.
    if (Owner().Children().empty())
        change();
    else
        KeepingAnchoredPositions(Owner(), change);
    SetAnchoredPosition(layout.anchoredPosition);
}

// In a parent 200 wide, anchors 0.25 and 0.75 with a sizeDelta of 10 give 200 * 0.5 + 10 = 110.
// Equal anchors leave sizeDelta alone.
Vec2 RectTransform::Size() const { return ParentRect().size * (anchorMax_ - anchorMin_) + sizeDelta_; }

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return Rect{-pivot_ * size, size};
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Rect local = LocalRect();
    const Vec2 max = local.Max();
    const std::array<Vec2, 4> corners = {local.min, Vec2(local.min.x, max.y), max, Vec2(max.x, local.min.y)};
    std::array<Vec2, 4> out;
    for (size_t i = 0; i < corners.size(); ++i) out[i] = Vec2(Owner().TransformPoint(Vec3(corners[i], 0.0f)));
    return out;
}

Rect RectTransform::CanvasRect() const {
    const std::array<Vec2, 4> corners = CanvasCorners();
    Vec2 min = corners[0];
    Vec2 max = corners[0];
    for (const Vec2& c : corners) {
        min = glm::min(min, c);
        max = glm::max(max, c);
    }
    return Rect{min, max - min};
}

bool RectTransform::ContainsCanvasPoint(Vec2 point) const {
    // A collapsed element (scale 0 on an axis) covers nothing and has no inverse.
    const Vec3 scale = Owner().LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    return LocalRect().Contains(Vec2(Owner().InverseTransformPoint(Vec3(point, 0.0f))));
}

void RectTransform::KeepingAnchoredPositions(GameObject& root, const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    for (RectTransform* rect : root.GetComponentsInChildren<RectTransform>(true))
        kept.emplace_back(rect, rect->AnchoredPosition());
    change();
    // The order of the list does not matter here: a reference point depends on the sizes and
    // pivots above it, not on any local position.
    for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

}  // namespace eng
