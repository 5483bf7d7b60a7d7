#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/path/EndOfPath.h"
#include "platform/path/PathUpdatedSignal.h"
#include "platform/path/SampledPath.h"

namespace eng {

// A path made of cubic segments, placed in the world by its object. Anchors and controls are
// in the object's local space, like any child of it; the path is sampled in world space, into
// points no more than MAX_SPACING apart, and sampled again whenever the object's world
// transform has changed, so every query answers for where the object is now and lengths are
// world metres. The path's up starts as the object's up and carries along the path, turned by
// the roll of the anchors. Editing the geometry sends the path-updated signal; moving the
// object does not. A path of one anchor (or none: its object's origin) has length 0 and
// answers that point for every distance.
class BezierPath : public Component {
public:
    static constexpr float MAX_SPACING = 0.1f;

    // Anchors with their controls placed automatically (BezierControls).
    void SetAnchors(const std::vector<Vec3>& anchors);
    // Anchor, control, control, anchor, …: 3 × segments + 1 points; extra points are dropped.
    void SetPoints(std::vector<Vec3> points);
    // Degrees per anchor, positive like an Euler z angle of the path's frame; missing ones 0.
    void SetAnchorRolls(std::vector<float> degrees);

    const std::vector<Vec3>& Points() const { return points_; }
    size_t AnchorCount() const { return points_.empty() ? 0 : points_.size() / 3 + 1; }
    size_t SegmentCount() const { return points_.empty() ? 0 : points_.size() / 3; }

    float Length() const;
    Vec3 PointAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // Forward along the path's tangent, up along its normal with the roll.
    Quat RotationAtDistance(float distance, EndOfPath end = EndOfPath::Loop) const;
    // Distance along the path of the path point closest to a world point.
    float ClosestDistanceAlongPath(const Vec3& worldPoint) const;
    // The world samples, for meshes built along the path.
    const SampledPath& Sampled() const;
    // The same, to keep: a mesh made from them later (when first drawn) is made from these.
    std::shared_ptr<const SampledPath> SharedSamples() const;

    PathUpdatedSignal::Id SubscribePathUpdated(Lifetime* subscriber, std::function<void()> fn);
    void UnsubscribePathUpdated(PathUpdatedSignal::Id id);

private:
    void Changed();

    std::vector<Vec3> points_;
    std::vector<float> rolls_;
    PathUpdatedSignal updated_;
    // The world samples and the transform they were made for.
    mutable std::shared_ptr<const SampledPath> sampled_;
    mutable Mat4 sampledFor_{0.0f};
    mutable bool stale_ = true;
};

}  // namespace eng
