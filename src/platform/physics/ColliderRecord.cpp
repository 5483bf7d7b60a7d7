/*
 * Turns a collider's local box into the placements and shapes given to Bullet, and maps Bullet
 * objects back to collider records. A placement is computed in world space first, then moved into
 * the body's frame for a collider that belongs to a body. SourceNow captures the inputs of that
 * computation, so a caller can compare them before repeating it.
 */
#include "platform/physics/ColliderRecord.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BodyRecord.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"

namespace eng::physics {
namespace {
// Bullet's default margin, kept inside the box; thin boxes get a thinner one.
constexpr float BOX_MARGIN = 0.04f;
constexpr float MARGIN_SHARE_OF_THINNEST = 0.25f;

Placement Place(const Collider& collider, const GameObject& object) {
    const ColliderShape shape = collider.Shape();
    // The absolute value keeps a mirrored scale from giving negative extents: size 2 under scale
    // -3 gives a half extent of 3.
    return {object.TransformPoint(shape.center), object.Rotation(), glm::abs(shape.size * object.LossyScale()) * 0.5f};
}
}  // namespace

ColliderRecord::ColliderRecord(Simulation& owner, Collider& collider, uint64_t registration)
    : simulation(owner), component(&collider), id(registration) {}

ColliderRecord::~ColliderRecord() = default;

bool ColliderRecord::IsTrigger() const { return component->IsTrigger(); }

GameObject& ColliderRecord::Object() const { return component->Owner(); }

bool PlacementSource::operator==(const PlacementSource& other) const {
    // A box equal by == gives placements equal by ==, which is how placements are compared.
    return objectPose == other.objectPose && bodyPose == other.bodyPose && shape.center == other.shape.center &&
           shape.size == other.shape.size;
}

PlacementSource ColliderRecord::SourceNow(const GameObject* bodyObject) const {
    // Stamp 0 belongs to no pose, so gaining or losing a body object changes the source as well.
    return {Object().PoseStamp(), bodyObject ? bodyObject->PoseStamp() : 0, component->Shape()};
}

Placement WorldPlacement(const Collider& collider) { return Place(collider, collider.Owner()); }

Placement PlacementIn(const Collider& collider, const GameObject& bodyObject) {
    Placement world = Place(collider, collider.Owner());
    const Quat toBody = glm::inverse(bodyObject.Rotation());
    // With an unrotated body at (0,0,5), a collider at (0,1,7) lands at (0,1,2). The half extents
    // stay in world scale, since the body's scale is not divided out.
    world.position = toBody * (world.position - bodyObject.Position());
    world.rotation = glm::normalize(toBody * world.rotation);
    return world;
}

std::unique_ptr<btBoxShape> MakeBox(const Vec3& halfExtents) {
    auto box = std::make_unique<btBoxShape>(ToBt(halfExtents));
    const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // The margin must stay below the thinnest half extent, or nothing would be left of the box's
    // core. A half extent of 0.1 gets 0.025; from 0.16 upwards the full 0.04 applies.
    box->setMargin(std::min(BOX_MARGIN, thinnest * MARGIN_SHARE_OF_THINNEST));
    return box;
}

ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex) {
    // The user index tells which record type the untyped pointer holds, so it must be checked
    // before the cast. Anything that is not KIND_COLLIDER is taken to be a body, whose children
    // must stay in compound order for the index to match. An index of -1 gives null.
    if (object->getUserIndex() == KIND_COLLIDER) return static_cast<ColliderRecord*>(object->getUserPointer());
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return nullptr;
    return body->children[static_cast<size_t>(childIndex)];
}

}  // namespace eng::physics
