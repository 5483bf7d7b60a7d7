/*
 * Keeps a path's local points and rolls and answers distance queries from world samples made on
 * demand. The setters store the geometry, mark the samples stale and notify subscribers. The next
 * query goes through Sampled(), which samples again if the geometry or the object's transform has
 * changed.
 */
#include "platform/path/BezierPath.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/path/BezierControls.h"
#include "platform/path/SampleCache.h"

namespace eng {

void BezierPath::SetAnchors(const std::vector<Vec3>& anchors) { SetPoints(BezierControls::FromAnchors(anchors)); }

void BezierPath::SetPoints(std::vector<Vec3> points) {
    assert((points.empty() || points.size() % 3 == 1) && "a path is 3 points per segment plus one");
    // Where assert is compiled out, this cuts to whole segments: 9 points become 8 / 3 * 3 + 1 =
    // 7.
    if (!points.empty()) points.resize((points.size() - 1) / 3 * 3 + 1);
    points_ = std::move(points);
    Changed();
}

void BezierPath::SetAnchorRolls(std::vector<float> degrees) {
    rolls_ = std::move(degrees);
    Changed();
}

float BezierPath::Length() const { return Sampled().Length(); }

Vec3 BezierPath::PointAtDistance(float distance, EndOfPath end) const { return Sampled().PointAt(distance, end); }

Quat BezierPath::RotationAtDistance(float distance, EndOfPath end) const { return Sampled().RotationAt(distance, end); }

float BezierPath::ClosestDistanceAlongPath(const Vec3& worldPoint) const {
    return Sampled().ClosestDistance(worldPoint);
}

const SampledPath& BezierPath::Sampled() const {
    const Mat4 toWorld = Owner().LocalToWorld();
    if (stale_ || toWorld != sampledFor_) {
        std::vector<Vec3> world;
        world.reserve(points_.size());
        for (const Vec3& p : points_) world.emplace_back(toWorld * Vec4(p, 1.0f));
        // A path without points is a single point at its object.
        if (world.empty()) world.emplace_back(toWorld[3]);
        // With w = 0 the object's position does not enter the direction.
        const Vec3 up = Vec3(toWorld * Vec4(0, 1, 0, 0));
        // Replacing the pointer may free the old samples, so a reference from Sampled() holds only
        // until the next resampling; SharedSamples() keeps its samples alive.
        sampled_ = SampleCache::Sample(world, rolls_, up, MAX_SPACING);
        sampledFor_ = toWorld;
        stale_ = false;
    }
    return *sampled_;
}

std::shared_ptr<const SampledPath> BezierPath::SharedSamples() const {
    Sampled();
    return sampled_;
}

PathUpdatedSignal::Id BezierPath::SubscribePathUpdated(Lifetime* subscriber, std::function<void()> fn) {
    return updated_.Subscribe(subscriber, std::move(fn));
}

void BezierPath::UnsubscribePathUpdated(PathUpdatedSignal::Id id) { updated_.Unsubscribe(id); }

void BezierPath::Changed() {
    // Set before notifying, so a subscriber that queries the path at once gets the new geometry.
    stale_ = true;
    updated_.Notify();
}

}  // namespace eng
