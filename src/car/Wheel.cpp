#include "car/Wheel.h"

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/Reach.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace {
constexpr float SPIN_PER_VELOCITY = 1.5f;   // degrees per frame for each m/s forward
constexpr float REV_SPIN_RATE = 500.0f;     // degrees per second while revving at the lights
constexpr float FINISH_SPIN_BASE = 160.0f;  // degrees per frame on the run-out, less the metres ridden
}  // namespace

void Wheel::SetDrampingRateRun() {
    if (wheelCollider) wheelCollider->SetWheelDampingRate(wheelDampingRun);
}

void Wheel::SetDrampingRateStop() {
    if (wheelCollider) wheelCollider->SetWheelDampingRate(wheelDampingStop);
}

void Wheel::Awake() { wheelCollider = GetComponent<eng::WheelCollider>(); }

void Wheel::Start() {
    if (const Player* car = Reach::Car()) rg = car->Owner().GetComponent<eng::RigidBody>();
}

void Wheel::FixedUpdate() {
    if (!Reach::Flow() || Reach::InPhase(GamePhase::GameOver)) return;
    if (wheelCollider) wheelCollider->SetMotorTorque(speed);
}

void Wheel::Update() {
    if (!Reach::Flow() || !wheel) return;
    // The spin from velocity and path speed is per frame, not per second, as the look was tuned.
    if (rg) angleWheel += rg->Velocity().z * SPIN_PER_VELOCITY;
    const Player* car = Reach::Car();
    const PathFollower* follower = car ? car->pathFollower.get() : nullptr;
    if (Reach::InPhase(GamePhase::Perform) && follower) angleWheel += follower->speed;
    if (Reach::InPhase(GamePhase::Finish) && follower) angleWheel += FINISH_SPIN_BASE - follower->distanceTravelled;
    const PlayerMove* move = Reach::GearModel();
    if (Reach::InPhase(GamePhase::Start) && move && move->carCurGrade != CarCurGrade::Grade_0)
        angleWheel += eng::Time::DeltaTime() * REV_SPIN_RATE;
    wheel->localRotation = eng::Euler(angleWheel, 0.0f, 0.0f);
}
