#include "car/PlayerMove.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "camera/CameraManage.h"
#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/Wheel.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/Reach.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "services/RaceCues.h"

namespace {
constexpr const char* EXPLOSION_CLIP = "car_explotion";
// The revving shake at the lights: half a degree about the up axis, renewed every frame.
const eng::Vec3 REV_SHAKE_STRENGTH{0.0f, 0.5f, 0.0f};
constexpr int REV_SHAKE_VIBRATO = 1;
constexpr float REV_SHAKE_RANDOMNESS = 90.0f;

// The gear's speed bands, or null when the table has no usable record for it.
const CarRankData* BandsOf(CarCurGrade gear) { return G::dc.GearBands(static_cast<int>(gear)); }
}  // namespace

void PlayerMove::Start() {
    player = &Owner();
    rg = GetComponent<eng::RigidBody>();
    carCurGrade = CarCurGrade::Grade_0;
    aimAcceleration = 0.0f;
    // Held on the line until the lights loosen it at green.
    if (rg) rg->SetConstraints(eng::Freeze::POSITION_Z | eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
}

void PlayerMove::FixedUpdate() {
    if (speedLost_) return;
    const float velocity = rg ? glm::length(rg->Velocity()) : 0.0f;
    if (!SpeedsFinite(velocity)) {
        LoseToBadSpeed();
        return;
    }
    if (Reach::InPhase(GamePhase::Play) || Reach::InPhase(GamePhase::Finish)) {
        SetAimAcceleration(velocity);
        SetDriveOnWheels(VelocityLimit(force * aimAcceleration));
    }
    speed = velocity * speedCurve;
    history_.Add(eng::Time::PhysicsTime(), speed);
}

bool PlayerMove::SpeedsFinite(float velocity) const {
    const Player* car = Reach::Car();
    const bool pathFinite = !car || !car->pathFollower || std::isfinite(car->pathFollower->speed);
    return std::isfinite(velocity * speedCurve) && pathFinite;
}

// Once the car's speed is not a number every later step would spread it (the physics, the
// camera, the HUD): the car stops where it is and the race is lost, said once.
void PlayerMove::LoseToBadSpeed() {
    speedLost_ = true;
    eng::Log("PlayerMove: the car's speed is no longer a finite number; the race is lost");
    force = 0.0f;
    speed = 0.0f;
    aimAcceleration = 0.0f;
    SetDriveOnWheels(0.0f);
    if (rg) {
        rg->SetVelocity(eng::Vec3(0.0f));
        rg->SetConstraints(eng::Freeze::ALL);
    }
    if (Player* car = Reach::Car(); car && car->pathFollower) car->pathFollower->speed = 0.0f;
    GameEnd();
}

void PlayerMove::Update() {
    shownSpeed_ = TravelSpeed();
    if (PlayUI* ui = Reach::Hud()) ui->SetSpeedText(speed, shownSpeed_);
    OverHeatJudge();
    ShowTailAndDust();
    GameReady();
}

float PlayerMove::TravelSpeed() const {
    const Player* car = car_.Get(Owner());
    const PathFollower* carrier = car ? car->pathFollower.get() : nullptr;
    if (!carrier || !carrier->pathCreator) return speed;
    if (onPath_ && Reach::InPhase(GamePhase::Play)) return takeOffSpeed_;
    return std::max(carrier->speed, 0.0f) * speedCurve;
}

void PlayerMove::SetAimAcceleration(float velocity) {
    if (carCurGrade == CarCurGrade::Grade_0) return;
    const CarRankData* r = BandsOf(carCurGrade);
    if (!r) return;
    const float s = velocity * speedCurve;
    const float starts[CarRankData::BAND_COUNT] = {r->minSpeed, r->minIncreaseSpeed, r->minRightSwitchSpeed,
                                                   r->maxRightSwitchSpeed};
    // Below minSpeed no band matches and the factor of the previous choice stays.
    for (size_t band = 0; band < CarRankData::BAND_COUNT; ++band)
        if (s >= starts[band]) aimAcceleration = r->acceleration[band];
}

float PlayerMove::VelocityLimit(float drive) {
    const CarRankData* r = BandsOf(carCurGrade);
    const float s = rg ? glm::length(rg->Velocity()) * speedCurve : 0.0f;
    const bool cut = carCurGrade == CarCurGrade::Grade_0 || !r || s >= r->maxSpeed;
    SetDampingOnWheels(!cut);
    return cut ? 0.0f : drive;
}

void PlayerMove::SetDriveOnWheels(float drive) {
    for (const eng::Ref<Wheel>* w : {&wheelFLCollider, &wheelFRCollider, &wheelBLCollider, &wheelBRCollider})
        if (*w) (*w)->speed = drive;
}

void PlayerMove::SetDampingOnWheels(bool run) {
    for (const eng::Ref<Wheel>* w : {&wheelFLCollider, &wheelFRCollider, &wheelBLCollider, &wheelBRCollider}) {
        if (!*w) continue;
        if (run)
            (*w)->SetDrampingRateRun();
        else
            (*w)->SetDrampingRateStop();
    }
}

void PlayerMove::OverHeatJudge() {
    const float dt = eng::Time::DeltaTime();
    if (overheated > 0.0f) overheated -= dt;
    bool isShow = false;
    const CarRankData* r = BandsOf(carCurGrade);
    const bool belowTop = static_cast<int>(carCurGrade) != Reach::GradeCount();
    if (r && belowTop && speed > r->maxRightSwitchSpeed + OVERHEAT_MARGIN && Reach::InPhase(GamePhase::Play)) {
        // Twice the drain rate: over the limit the gauge gains a net dt per frame.
        overheated += 2.0f * dt;
        if (overheated > OVERHEAT_LIMIT && force != 0.0f) BlowUp();
        isShow = true;
    }
    if (PlayUI* ui = Reach::Hud()) ui->SetOverHeater(overheated / OVERHEAT_LIMIT, isShow);
}

void PlayerMove::BlowUp() {
    force = 0.0f;
    if (Player* car = Reach::Car()) car->ShowBombFx();
    if (PlayUI* ui = Reach::Hud()) ui->HideGradePanel();
    if (CameraManage* camera = Reach::ChaseCamera()) camera->ShowCarSideCamera();
    if (eng::Animator* animator = BodyModelAnimator()) {
        TakeWheelsAlong(animator->Owner());
        animator->Play(EXPLOSION_CLIP);
    }
    Invoke("GameEnd", GAME_END_DELAY, [this] { GameEnd(); });
    if (rg) rg->SetConstraints(eng::Freeze::ALL);
    eng::Trace::Emit("blowup", {{"speed", eng::TraceNumber(speed)}});
    RaceCues::BlowUp();
}

// The visible wheels hang on the body pivot, under the body as the pivot swings it; the blast
// flips the body model inside the pivot, so they go over onto the model and flip with it
// rather than stand on the road beside it.
void PlayerMove::TakeWheelsAlong(eng::GameObject& bodyModel) {
    for (const eng::Ref<Wheel>* w : {&wheelFLCollider, &wheelFRCollider, &wheelBLCollider, &wheelBRCollider})
        if (*w && (*w)->wheel) (*w)->wheel->SetParent(&bodyModel, true);
}

eng::Animator* PlayerMove::BodyModelAnimator() const {
    eng::GameObject* pivot = BodyPivot();
    eng::GameObject* model = pivot && pivot->ChildCount() > 0 ? pivot->Child(0) : nullptr;
    return model ? model->GetComponentInChildren<eng::Animator>() : nullptr;
}

void PlayerMove::ShowTailAndDust() {
    if (!Reach::InPhase(GamePhase::Play)) return;
    Player* car = Reach::Car();
    if (!car) return;
    const CarRankData* top = BandsOf(CarCurGrade::Grade_6);
    if (carCurGrade == CarCurGrade::Grade_6 && top && speed >= top->minRightSwitchSpeed)
        car->ShowWheelDust();
    else
        car->HideTail();
}

eng::GameObject* PlayerMove::BodyPivot() const { return Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr; }

bool PlayerMove::Revving() const { return Reach::InPhase(GamePhase::Start) && carCurGrade != CarCurGrade::Grade_0; }

void PlayerMove::GameReady() {
    eng::GameObject* pivot = BodyPivot();
    if (!pivot || !Revving()) return;
    // Every short shake starts from the rest pose; started on top of each other, each would
    // take the last one's offset as its start and the body would wander off its line.
    StopRevShake();
    revShake_ = eng::Tween::ShakeRotation(pivot, 2.0f * eng::Time::DeltaTime(), REV_SHAKE_STRENGTH, REV_SHAKE_VIBRATO,
                                          REV_SHAKE_RANDOMNESS, true);
}

void PlayerMove::LateUpdate() {
    // At green (or back in neutral) the shake still running would leave the body turned.
    if (!Revving()) StopRevShake();
}

void PlayerMove::StopRevShake() {
    if (!revShake_.IsActive()) return;
    revShake_.Kill();
    // The body pivot rests upright along the car, where the lights also put it at green.
    if (eng::GameObject* pivot = BodyPivot()) pivot->localRotation = eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

bool PlayerMove::ChangeCarCurGrade(int index) { return ChangeCarCurGrade(index, speed); }

bool PlayerMove::ChangeCarCurGrade(int index, float atSpeed) {
    carCurGrade = static_cast<CarCurGrade>(index);
    return AcceptsGearAt(atSpeed);
}

bool PlayerMove::IsChangeCarCurGradeFail() { return AcceptsGearAt(speed); }

bool PlayerMove::AcceptsGearAt(float atSpeed) {
    if (carCurGrade == CarCurGrade::Grade_0) return true;
    const CarRankData* next = BandsOf(carCurGrade);
    // A gear the table does not describe cannot be driven: it is refused like one too fast for the car.
    if (!next || !next->AcceptsShiftAt(atSpeed)) {
        carCurGrade = CarCurGrade::Grade_0;
        return false;
    }
    if (Reach::InPhase(GamePhase::Play))
        if (CameraManage* camera = Reach::ChaseCamera()) camera->ChangeGradeCamera();
    return true;
}

bool PlayerMove::AddNitrogenNum() {
    if (nitrogenNum >= Reach::GradeCount()) return false;
    ++nitrogenNum;
    return true;
}

void PlayerMove::UseNitrogen() {
    if (nitrogenNum <= 0) return;
    --nitrogenNum;
    Player* car = Reach::Car();
    if (car && car->pathFollower) car->pathFollower->speed += eng::Random::Range(NITRO_BOOST_MIN, NITRO_BOOST_MAX);
}

void PlayerMove::StopMove() {
    if (!onPath_) takeOffSpeed_ = shownSpeed_;
    onPath_ = true;
    force = 0.0f;
    if (rg) {
        rg->SetVelocity(eng::Vec3(0.0f));
        rg->SetUseGravity(false);
    }
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (rg) rg->SetConstraints(eng::Freeze::ALL);
}

void PlayerMove::startMove(float forwardSpeed) {
    onPath_ = false;
    force = START_MOVE_FORCE;
    if (rg) {
        rg->SetConstraints(eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
        rg->SetVelocity(eng::Vec3(0.0f, 0.0f, 1.0f) * forwardSpeed);
        rg->SetUseGravity(true);
    }
    std::ostringstream line;
    line << "飞离速度" << forwardSpeed;
    eng::Log(line.str());
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(true);
}

void PlayerMove::Brake() {
    force = 0.0f;
    SetDriveOnWheels(aimAcceleration * force);
}

void PlayerMove::GameEnd() {
    if (PlayUI* ui = Reach::Hud()) ui->ShowSettlementPanel(false);
}
