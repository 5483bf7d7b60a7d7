#include "car/Wheel.h"

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace {
constexpr float SPIN_PER_VELOCITY = 1.5f;  // degrees per frame for each m/s forward
constexpr float REV_SPIN_RATE = 500.0f;    // degrees per second while revving at the lights
constexpr float FINISH_SPIN_BASE = 160.0f; // degrees per frame on the run-out, less the metres ridden
}  // namespace

void Wheel::SetDrampingRateRun() {
    if (wheelCollider) wheelCollider->SetWheelDampingRate(wheelDampingRun);
}

void Wheel::SetDrampingRateStop() {
    if (wheelCollider) wheelCollider->SetWheelDampingRate(wheelDampingStop);
}

void Wheel::Awake() { wheelCollider = GetComponent<eng::WheelCollider>(); }

void Wheel::Start() {
    const GameManager* gm = GameManager::instance.get();
    if (gm && gm->player) rg = gm->player->Owner().GetComponent<eng::RigidBody>();
}

void Wheel::FixedUpdate() {
    const GameManager* gm = GameManager::instance.get();
    if (!gm || gm->gp == GamePhase::GameOver) return;
    if (wheelCollider) wheelCollider->SetMotorTorque(speed);
}

void Wheel::Update() {
    const GameManager* gm = GameManager::instance.get();
    if (!gm || !wheel) return;
    // The spin from velocity and path speed is per frame, not per second, as the look was tuned.
    if (rg) angleWheel += rg->Velocity().z * SPIN_PER_VELOCITY;
    const PathFollower* follower = gm->player ? gm->player->pathFollower.get() : nullptr;
    if (gm->gp == GamePhase::Perform && follower) angleWheel += follower->speed;
    if (gm->gp == GamePhase::Finish && follower) angleWheel += FINISH_SPIN_BASE - follower->distanceTravelled;
    if (gm->gp == GamePhase::Start && gm->playerMove && gm->playerMove->carCurGrade != CarCurGrade::Grade_0)
        angleWheel += eng::Time::DeltaTime() * REV_SPIN_RATE;
    wheel->localRotation = eng::Euler(angleWheel, 0.0f, 0.0f);
}
