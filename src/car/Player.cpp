/*
 * Drives the car's effects in two ways. Update polls the race phase, the gear, the speed and the
 * distance to the strip's end, while the other methods switch or copy an effect when called.
 * Templates are copied so that several can show at once; the other effects are single objects
 * switched on and off. A reference left unset just skips its effect.
 */
#include "car/Player.h"

#include <algorithm>
#include <cmath>

#include "camera/CameraManage.h"
#include "car/PathFollower.h"
#include "car/PlayerMove.h"
#include "flow/Reach.h"
#include "platform/core/Engine.h"
#include "platform/fx/ParticleSystem.h"

namespace {
constexpr float PARTICLE_SPEED_POWER = 1.5f;

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A switched-on copy of a template, under the template's own parent.
eng::GameObject* ActiveCopy(const eng::Ref<eng::GameObject>& original) {
    if (!original) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*original);
    copy->SetActive(true);
    return copy;
}
}  // namespace

void Player::Start() {
    player = &Owner();
    SetActive(bomb, false);
    pathFollower = GetComponentInParent<PathFollower>();
}

void Player::Update() {
    TrimBody();
    ShowRevDust();
    CheckSideCamera();
    SetDustStorm();
    SetWindLineFx();
}

void Player::ShowRevDust() {
    const PlayerMove* move = move_.Get(Owner());
    // Only switches the dust on; going back to neutral leaves it on until HideWheelDust.
    if (Reach::InPhase(GamePhase::Start) && move && move->carCurGrade != CarCurGrade::Grade_0) ShowWheelDust();
}

void Player::CheckSideCamera() {
    if (isPerform || !track_1_end) return;
    if (glm::distance(track_1_end->Position(), Owner().Position()) >= SIDE_CAMERA_DISTANCE) return;
    // Set before the camera lookup, so the side view is asked for at most once.
    isPerform = true;
    if (CameraManage* camera = Reach::ChaseCamera()) camera->ShowCarSideCamera();
}

// Dust and wind stand still up to walking pace and then grow steeply with the car's speed.
float Player::ParticleSpeedFromCar() const {
    const PlayerMove* move = move_.Get(Owner());
    // The clamp also keeps a negative base out of pow, which would return NaN for this exponent.
    const float x = std::max(0.0f, (move ? move->speed : 0.0f) - PARTICLE_SPEED_FROM);
    // At 70 km/h, 25 to the power 1.5 gives 125; at 45 km/h or less the result is 0.
    return std::trunc(std::pow(x, PARTICLE_SPEED_POWER));
}

void Player::SetDustStorm() {
    // Negated, so the storm's particles start in reverse; the cap of 300 is reached at about 90
    // km/h.
    if (dustStorm) dustStorm->startSpeed = -std::min(DUST_STORM_SPEED_CAP, ParticleSpeedFromCar());
}

void Player::SetWindLineFx() {
    if (windLineFxSystem) windLineFxSystem->startSpeed = std::min(WIND_LINE_SPEED_CAP, ParticleSpeedFromCar());
}

void Player::ShowBombFx() { SetActive(bomb, true); }

void Player::SetTail(bool isTrue) {
    // False starts no new tail but leaves earlier copies to run out their lifetime.
    if (!isTrue || Reach::InPhase(GamePhase::GameOver)) return;
    if (eng::GameObject* tail = ActiveCopy(tailFx)) eng::Destroy(tail, TAIL_LIFETIME);
}

void Player::SetTail2(bool isTrue) { SetActive(tailFx2, isTrue); }

void Player::ShowWheelDust() { SetActive(wheelDust, true); }

void Player::HideWheelDust() { SetActive(wheelDust, false); }

void Player::HideTail() {
    SetActive(tailFx1, false);
    HideWheelDust();
}

void Player::SetLightFx(bool isTrue) { SetActive(lightFx, isTrue); }

eng::GameObject* Player::CreateDust() { return ActiveCopy(dustParent); }

eng::GameObject* Player::CreateWheelPrint(float /*time*/) { return ActiveCopy(wheelPrint); }

void Player::InitPlayer() {
    if (car) car->SetParent(&Owner());
}
