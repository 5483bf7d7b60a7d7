#include "platform/physics/BodyRecord.h"

#include <cmath>

#include <glm/gtx/matrix_operation.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/ColliderRecord.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace eng::physics {
namespace {
// Every body gets a little spin damping, so a tumble settles.
constexpr float ANGULAR_DRAG = 0.05f;

float Volume(const Vec3& halfExtents) { return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z; }

// A solid box's inertia tensor about the body's origin: its own, turned into the body's frame,
// plus the parallel-axis term for where it sits.
glm::mat3 BoxInertia(const Placement& box, float mass) {
    const Vec3 h2 = box.halfExtents * box.halfExtents;
    const glm::mat3 own = glm::diagonal3x3(mass / 3.0f * Vec3(h2.y + h2.z, h2.x + h2.z, h2.x + h2.y));
    const glm::mat3 turn = glm::mat3_cast(box.rotation);
    const Vec3 d = box.position;
    return turn * own * glm::transpose(turn) + mass * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
}

// The body's mass spread over its boxes by volume. (Bullet's own estimate from the compound's
// bounds ignores where the boxes sit.) Bullet takes a diagonal tensor, so the products of
// inertia are left out.
btVector3 BoxesInertia(const std::vector<ColliderRecord*>& boxes, float mass) {
    float volume = 0.0f;
    for (const ColliderRecord* box : boxes) volume += Volume(box->placed.halfExtents);
    if (volume <= 0.0f) return btVector3(0, 0, 0);
    glm::mat3 tensor(0.0f);
    for (const ColliderRecord* box : boxes)
        tensor += BoxInertia(box->placed, mass * Volume(box->placed.halfExtents) / volume);
    return btVector3(tensor[0][0], tensor[1][1], tensor[2][2]);
}

btVector3 FreeAxes(int frozen, int xFlag, int yFlag, int zFlag) {
    return btVector3((frozen & xFlag) ? 0.0f : 1.0f, (frozen & yFlag) ? 0.0f : 1.0f, (frozen & zFlag) ? 0.0f : 1.0f);
}
}  // namespace

float BulletDamping(float dragPerSecond, float fixedStep) {
    const float perStep = 1.0f / (1.0f + std::max(dragPerSecond, 0.0f) * fixedStep);
    return 1.0f - std::pow(perStep, 1.0f / fixedStep);
}

BodyRecord::BodyRecord(Simulation& owner, RigidBody& rigidBody)
    : simulation(owner), component(&rigidBody), compound(std::make_unique<btCompoundShape>(false)) {
    btRigidBody::btRigidBodyConstructionInfo info(component->Mass(), nullptr, compound.get());
    body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(this);
    body->setUserIndex(KIND_BODY);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setActivationState(DISABLE_DEACTIVATION);
    body->setWorldTransform(ToBt(Object().Position(), Object().Rotation()));
    body->setLinearVelocity(ToBt(component->velocity_));
    beforeStep = body->getWorldTransform();
    ApplyMass();
    ApplyDrag();
    ApplyConstraints();
}

BodyRecord::~BodyRecord() = default;

GameObject& BodyRecord::Object() const { return component->Owner(); }

void BodyRecord::ApplyMass() {
    // A body without boxes gets no inertia, and Bullet then keeps it from turning.
    body->setMassProps(component->Mass(), BoxesInertia(children, component->Mass()));
    body->updateInertiaTensor();
    ApplyGravity();
}

void BodyRecord::ApplyDrag() {
    body->setDamping(BulletDamping(component->Drag(), Engine::FIXED_STEP),
                     BulletDamping(ANGULAR_DRAG, Engine::FIXED_STEP));
}

void BodyRecord::ApplyGravity() {
    body->setGravity(component->UseGravity() ? ToBt(PhysicsWorld::GRAVITY) : btVector3(0, 0, 0));
}

btVector3 BodyRecord::LinearFactor() const {
    return FreeAxes(component->Constraints(), Freeze::POSITION_X, Freeze::POSITION_Y, Freeze::POSITION_Z);
}

void BodyRecord::ApplyConstraints() {
    const int frozen = component->Constraints();
    const btVector3 linear = LinearFactor();
    const btVector3 angular = FreeAxes(frozen, Freeze::ROTATION_X, Freeze::ROTATION_Y, Freeze::ROTATION_Z);
    body->setLinearFactor(linear);
    body->setAngularFactor(angular);
    body->setLinearVelocity(body->getLinearVelocity() * linear);
    body->setAngularVelocity(body->getAngularVelocity() * angular);
}

}  // namespace eng::physics
