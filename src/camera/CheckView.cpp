#include "camera/CheckView.h"

#include <cmath>
#include <numbers>

#include "flow/Names.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
eng::Vec3 Horizontal(const eng::Vec3& v) { return {v.x, 0.0f, v.z}; }
}  // namespace

float CheckView::PointToAngle(eng::Vec2 p1, eng::Vec2 p2) {
    const float degrees = std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / std::numbers::pi_v<float>;
    // atan2 gives -180 for a direction straight back along -x below the axis; it is the same
    // direction as 180.
    return degrees <= -180.0f ? 180.0f : degrees;
}

void CheckView::Start() { isCheck = true; }

void CheckView::Update() {
    if (!isCheck || !checkObj) return;
    const eng::Vec3 toTarget = checkObj->Position() - Owner().Position();
    if (glm::length(toTarget) > distance) return;
    if (!InCone(toTarget) || !SeesPlayer(toTarget)) return;
    eng::Log("追击");
    isCheck = false;
}

bool CheckView::InCone(const eng::Vec3& toTarget) const {
    return eng::Angle(Horizontal(Owner().Forward()), Horizontal(toTarget)) < angle * 0.5f;
}

bool CheckView::SeesPlayer(const eng::Vec3& toTarget) const {
    const eng::Vec3 here = Owner().Position();
    const eng::Vec3 twice = toTarget * 2.0f;
    // Reach: the squared length of twice the sight line, well past the target at a watcher's
    // few metres.
    const auto hit = eng::Physics::Raycast({here.x, RAY_HEIGHT, here.z}, toTarget, glm::dot(twice, twice));
    return hit && hit->object && hit->object->tag == G::PLAYER;
}
