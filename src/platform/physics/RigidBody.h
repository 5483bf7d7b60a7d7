#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/physics/RecordLink.h"

namespace eng {

namespace physics {
class Simulation;
struct BodyRecord;
}  // namespace physics

// Freeze flags of a rigid body; they combine with |. So 104 = POSITION_Z | ROTATION_Y |
// ROTATION_Z holds a car on its line, 96 leaves it free to drive, 126 freezes everything.
struct Freeze {
    static constexpr int NONE = 0;
    static constexpr int POSITION_X = 2;
    static constexpr int POSITION_Y = 4;
    static constexpr int POSITION_Z = 8;
    static constexpr int ROTATION_X = 16;
    static constexpr int ROTATION_Y = 32;
    static constexpr int ROTATION_Z = 64;
    static constexpr int POSITION = POSITION_X | POSITION_Y | POSITION_Z;
    static constexpr int ROTATION = ROTATION_X | ROTATION_Y | ROTATION_Z;
    static constexpr int ALL = POSITION | ROTATION;
};

// A dynamic rigid body. Its object's pose follows the body after each physics step; moving
// the object (or a parent of it) by code moves the body before the next step. The colliders
// on the object and below it make up its shape; its centre of mass is the object's origin.
class RigidBody : public Component {
public:
    static constexpr float MIN_MASS = 1e-3f;  // kg; Bullet would take 0 for a static body

    float Mass() const { return mass_; }
    void SetMass(float kilograms);
    // World velocity in m/s. Components along frozen axes are dropped.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& metresPerSecond);
    // Linear drag per second: each fixed step divides the velocity by (1 + drag × step).
    float Drag() const { return drag_; }
    void SetDrag(float perSecond);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    // Freeze flags (see Freeze), about the world's axes. Freezing an axis also stops the
    // motion along it.
    int Constraints() const { return constraints_; }
    void SetConstraints(int freezeFlags);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics::Simulation;
    friend struct physics::BodyRecord;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    bool useGravity_ = true;
    int constraints_ = Freeze::NONE;
    Vec3 velocity_{0.0f};  // kept while the body is not in a world
    physics::RecordLink<physics::BodyRecord> record_;
};

}  // namespace eng
