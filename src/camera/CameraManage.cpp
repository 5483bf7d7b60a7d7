/*
 * Moves the race camera: it keeps the rig at a fixed offset from the car, tweens the camera
 * between set-piece poses and adds shake, nitro zoom and gear pulse on top. The effects are spread
 * over nested nodes so they add up: the long shake moves the outer node, zoom and pulse move the
 * camera's parent, and poses and the speed pull-back move the camera itself. Two flags steer this:
 * isShaking lets the pull-back write the camera's position, and isCoroutine marks a running zoom
 * or pulse. Reduced motion is applied as a scale where an effect is written.
 */
#include "camera/CameraManage.h"

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/Names.h"
#include "flow/Reach.h"
#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/Camera.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/physics/PhysicsWorld.h"
#include "services/AccessOptions.h"

using eng::Vec3;

namespace {

// Set-piece poses of the main camera in the rig root's frame, which looks along the race.
const Vec3 LAUNCH_POSITION{7.2f, 1.0f, 2.8f};
const Vec3 LAUNCH_ANGLES{6.0f, -80.0f, -2.6f};
const Vec3 SIDE_POSITION{3.7f, 3.21f, -6.4f};
const Vec3 SIDE_ANGLES{11.0f, -20.0f, 2.0f};
const Vec3 PERFORM_POSITION{14.7f, 8.4f, -2.7f};
const Vec3 PERFORM_ANGLES{24.0f, -65.1f, 4.8f};
const Vec3 END_POSITION{3.34f, 10.0f, -17.38f};
const Vec3 END_ANGLES{25.67f, -11.5f, 0.0f};

constexpr float LAUNCH_MOVE_SECONDS = 1.2f;
constexpr float LAUNCH_TURN_SECONDS = 1.0f;
constexpr double LAUNCH_HOLD_SECONDS = 1.4;
constexpr float GLIDE_SECONDS = 2.0f;
// The second turn of the start glide ends this much sooner, so the camera faces the rest
// angles before it stops moving.
constexpr float GLIDE_TURN_LEAD = 0.2f;
constexpr float PERFORM_MOVE_SECONDS = 0.9f;
constexpr float SET_PIECE_SECONDS = 1.0f;
constexpr float LONG_SHAKE_SECONDS = 180.0f;
const Vec3 LONG_SHAKE_STRENGTH{0.15f, 0.07f, 0.4f};
constexpr float LONG_SHAKE_RANDOMNESS = 180.0f;
constexpr float PULL_BACK_RATE = 0.5f;  // blend per second: full strength after 2 s
constexpr float ZOOM_OUT_RATE = 3.0f;   // zoom progress per second out, 1 back
constexpr double ZOOM_HOLD_SECONDS = 1.0;
constexpr double SHOCK_WAVE_SECONDS = 5.0;
constexpr float PULSE_PUSH_RATE = 3.0f;    // pulse progress per second in
constexpr float PULSE_RETURN_RATE = 0.5f;  // and back

// Gives null while there is no car, so callers must check.
eng::GameObject* CarObject() {
    Player* car = Reach::Car();
    return car ? &car->Owner() : nullptr;
}

}  // namespace

void CameraManage::Start() {
    cameraMain = eng::Camera::Main();
    if (eng::GameObject* car = CarObject()) player = car;
    // The offset is car minus rig, and LateUpdate subtracts it again. With the car at z = 10 and
    // the rig at 4 it is 6, so a car at 25 puts the rig at 19.
    if (player) distance = player->Position() - Owner().Position();
    // Camera, volume, profile and effect may each be absent; the pointer then ends up null and
    // SetLensDistortion does nothing.
    auto* volume = cameraMain ? cameraMain->GetComponent<eng::PostProcessVolume>() : nullptr;
    lensProfile_ = volume ? volume->profile : nullptr;
    lensDistortion =
        lensProfile_ ? lensProfile_->Find(eng::PostProcessProfile::LENS_DISTORTION, eng::PostEffectKind::LensDistortion)
                     : nullptr;
    SetLensDistortion(0.0f);
    SetAlpha(1.0f);
}

void CameraManage::Update() {
    if (Reach::InPhase(GamePhase::Perform)) FadeOccludingTrack();
    if (isCoroutine) {
        // Counts down the nitro time that the zoom routine waits for, so the zoom can't return
        // unless this runs. The distortion follows nitrogenTime2, which is the zoom's progress and
        // not a time.
        nitrogenTime -= eng::Time::DeltaTime();
        SetLensDistortion(nitrogenTime2 * NITRO_LENS_DISTORTION * AccessOptions::MotionScale(0.0f));
    }
}

void CameraManage::LateUpdate() {
    // After the tweens, so the rig is where the car is when the frame is drawn.
    if (isFollower && player) Owner().SetPosition(player->Position() - distance);
    if (Reach::InPhase(GamePhase::Perform)) ShakeCarBody();
    if (isShaking && Reach::InPhase(GamePhase::Play)) PullBack();
}

// Looks along a ray from the camera to the car and thins the shared material when the first thing
// hit is tagged as the perform path. A hit on anything else restores full alpha, while no hit
// leaves the last alpha in place.
void CameraManage::FadeOccludingTrack() {
    eng::GameObject* car = CarObject();
    if (!car || !cameraMain) return;
    const Vec3 from = cameraMain->Owner().Position();
    const auto hit = eng::Physics::Raycast(from, car->Position() - from);
    if (!hit) return;
    SetAlpha(hit->object && hit->object->tag == G::PERFORM_PATH ? OCCLUDED_ALPHA : 1.0f);
}

// Writes a fresh random offset in place of the last one, so the shake never adds up to a drift.
void CameraManage::ShakeCarBody() {
    if (!carSpace) return;
    const float sideways = eng::Random::Range(-CAR_SHAKE, CAR_SHAKE);
    const float upwards = eng::Random::Range(-CAR_SHAKE, CAR_SHAKE);
    // Drawn with reduced motion too, so the race after it takes the same random numbers.
    carSpace->localPosition =
        (Vec3(1.0f, 0.0f, 0.0f) * sideways + Vec3(0.0f, 1.0f, 0.0f) * upwards) * AccessOptions::MotionScale(0.0f);
}

// Draws the camera back from its rest position in proportion to speed. The position is worked out
// from cmaeraMainMaxPos each time, not from where the camera is, so it doesn't creep. After 1 s
// the blend is 0.5 and half the distance applies; without a gear model the speed counts as 0 and
// the camera stays at rest.
void CameraManage::PullBack() {
    eng::GameObject* camera = CameraObject();
    if (!camera) return;
    shakingProgress += eng::Time::DeltaTime() * PULL_BACK_RATE;
    const PlayerMove* move = Reach::GearModel();
    const float speed = move ? move->speed : 0.0f;
    const Vec3 back = cmaeraMainMaxPos - camera->Forward() * speed * PULL_BACK_PER_SPEED;
    camera->localPosition = eng::LerpVector(cmaeraMainMaxPos, back, shakingProgress);
}

// Glides the camera to its rest pose and, if asked, starts the shaking once the full-length turn
// is done. The parameter hides the member of the same name, which is why the callback writes
// through self.
void CameraManage::GameStartCamera(float time, bool isShaking) {
    eng::GameObject* camera = CameraObject();
    if (!camera) return;
    eng::Tween::LocalMove(camera, REST_POSITION, time);
    // The tween can outlive this component, so the callback holds a checked reference and not a
    // bare this.
    eng::Ref<CameraManage> self(this);
    eng::Tween::LocalRotate(camera, REST_ANGLES, time).OnComplete([self, isShaking] {
        if (!self || !isShaking) return;
        self->isShaking = true;
        self->CameraDOShakePosition();
    });
    eng::Tween::LocalRotate(camera, REST_ANGLES, time - GLIDE_TURN_LEAD);
    // PullBack measures from here. It is set at once, but PullBack stays off until the callback
    // raises isShaking, so it doesn't overwrite the glide.
    cmaeraMainMaxPos = REST_POSITION;
}

void CameraManage::CameraDOShakePosition() {
    eng::GameObject* pulse = PulseNode();
    // The shake goes to the pulse node's parent, two levels above the camera, where zoom, pulse
    // and poses don't write.
    eng::GameObject* shake = pulse ? pulse->Parent() : nullptr;
    if (!shake) return;
    eng::Tween::ShakePosition(shake, LONG_SHAKE_SECONDS, LONG_SHAKE_STRENGTH, 1, LONG_SHAKE_RANDOMNESS, false,
                              AccessOptions::MotionScale(0.0f));
}

eng::Routine CameraManage::GameStartMirrorMovement() {
    eng::Ref<CameraManage> self(this);
    // Stops PullBack, which would otherwise overwrite the tweened position in LateUpdate.
    isShaking = false;
    MoveAndTurn(LAUNCH_POSITION, LAUNCH_MOVE_SECONDS, LAUNCH_ANGLES, LAUNCH_TURN_SECONDS);
    // The move takes 1.2 s and the turn 1.0 s, so the pose is reached and held for 0.2 s before
    // the glide.
    co_await eng::Wait::Seconds(LAUNCH_HOLD_SECONDS);
    // The routine belongs to the start lights, so the camera may have gone meanwhile.
    if (self) self->GameStartCamera(GLIDE_SECONDS, true);
}

void CameraManage::ShowCarSideCamera() {
    // PullBack has to be off here too, or it would fight the move.
    isShaking = false;
    MoveAndTurn(SIDE_POSITION, SET_PIECE_SECONDS, SIDE_ANGLES, SET_PIECE_SECONDS);
}

void CameraManage::PerformCamera() { StartRoutine(InvokeCamer(), "InvokeCamer"); }

eng::Routine CameraManage::InvokeCamer() {
    // The tweens start a frame after the call, not within it.
    co_await eng::Wait::NextFrame();
    MoveAndTurn(PERFORM_POSITION, PERFORM_MOVE_SECONDS, PERFORM_ANGLES, SET_PIECE_SECONDS);
}

void CameraManage::NitrogenCamera() {
    // Set even while a zoom runs, so another boost prolongs the current zoom instead of starting a
    // second one.
    nitrogenTime = 1.0f;
    if (!isCoroutine) StartRoutine(Nitrogen(), "Nitrogen");
    if (!shockWavePrefab) return;
    eng::GameObject* wave = eng::Instantiate(*shockWavePrefab);
    wave->SetActive(true);
    // The wave is a new object for each boost and is removed after its 5 s, so they don't pile up.
    eng::Destroy(wave, SHOCK_WAVE_SECONDS);
}

eng::Routine CameraManage::Nitrogen() {
    isCoroutine = true;
    // The zoom backs the pulse node off, not the camera, so it adds to whatever set piece moves
    // the camera meanwhile (the perform glide, the end hold and the end view) and, once it is
    // over, leaves the camera exactly where those put it. The pulse node is free: the
    // gear-change pulse never runs during a zoom.
    eng::GameObject* camera = CameraObject();
    // The direction is taken once, so the way back follows the same line as the way out even if
    // the camera turns meanwhile.
    const Vec3 back = camera ? -camera->Forward() * NITRO_ZOOM_BACK : Vec3(0.0f);
    nitrogenTime2 = 0.0f;
    // The test comes before the step, so the last value lands just past 1. With a physics step of
    // 0.02 progress grows by 0.06, ending at 1.02 after 17 steps.
    while (nitrogenTime2 <= 1.0f) {
        nitrogenTime2 += eng::Time::FixedDeltaTime() * ZOOM_OUT_RATE;
        SetZoom(back, nitrogenTime2);
        co_await eng::Wait::PhysicsStep();
    }
    co_await eng::Wait::Seconds(ZOOM_HOLD_SECONDS);
    // Update lowers nitrogenTime while isCoroutine is set. A boost during the hold puts it back to
    // 1, and this wait then keeps the zoom out until it has run down.
    co_await eng::Wait::Until([this] { return nitrogenTime <= 0.0f; });
    while (nitrogenTime2 >= 0.0f) {
        nitrogenTime2 -= eng::Time::FixedDeltaTime();
        SetZoom(back, nitrogenTime2);
        co_await eng::Wait::PhysicsStep();
    }
    // The loop above ends on a value below zero, so the node is put back to exactly zero here.
    if (eng::GameObject* pulse = PulseNode()) pulse->localPosition = Vec3(0.0f);
    nitrogenTime2 = 0.0f;
    SetLensDistortion(0.0f);
    // Cleared last: until then a further zoom or pulse can't start and write to the same node.
    isCoroutine = false;
}

void CameraManage::GameEndCamera() {
    eng::GameObject* camera = CameraObject();
    if (!camera) return;
    eng::Ref<CameraManage> self(this);
    // The target is the camera's present position, so this tween is a hold of 1 s, and its end
    // starts the move to the final view.
    eng::Tween::LocalMove(camera, camera->localPosition, SET_PIECE_SECONDS).OnComplete([self] {
        if (self) self->MoveAndTurn(END_POSITION, SET_PIECE_SECONDS, END_ANGLES, SET_PIECE_SECONDS);
    });
}

void CameraManage::ChangeGradeCamera() {
    // Dropped, not queued, while a zoom or an earlier pulse is running, because they share the
    // pulse node.
    if (!isCoroutine) StartRoutine(ChangeGradeCmaeraIEnumerator(), "ChangeGradeCmaeraIEnumerator");
}

eng::Routine CameraManage::ChangeGradeCmaeraIEnumerator() {
    isCoroutine = true;
    cameraPos1 = Vec3(0.0f);
    eng::GameObject* camera = CameraObject();
    cameraPos2 = camera ? camera->Forward() * GEAR_PULSE_PUSH : Vec3(0.0f);
    float time = 0.0f;
    // Pushes forward in about a third of a second at rate 3; the return below runs at 0.5 and
    // takes about 2 s. Both go by frame time, so the length doesn't depend on the frame rate.
    do {
        time += eng::Time::DeltaTime() * PULSE_PUSH_RATE;
        SetPulse(time);
        co_await eng::Wait::EndOfFrame();
    } while (time <= 1.0f);
    co_await eng::Wait::NextFrame();
    while (time >= 0.0f) {
        time -= eng::Time::DeltaTime() * PULSE_RETURN_RATE;
        SetPulse(time);
        co_await eng::Wait::EndOfFrame();
    }
    co_await eng::Wait::NextFrame();
    isCoroutine = false;
}

eng::GameObject* CameraManage::CameraObject() const { return cameraMain ? &cameraMain->Owner() : nullptr; }

// The camera's parent, or null without a camera.
eng::GameObject* CameraManage::PulseNode() const {
    eng::GameObject* camera = CameraObject();
    return camera ? camera->Parent() : nullptr;
}

// Starts the move and the turn side by side with their own lengths; without a camera it does
// nothing.
void CameraManage::MoveAndTurn(const Vec3& position, float moveSeconds, const Vec3& angles, float turnSeconds) {
    eng::GameObject* camera = CameraObject();
    if (!camera) return;
    eng::Tween::LocalMove(camera, position, moveSeconds);
    eng::Tween::LocalRotate(camera, angles, turnSeconds);
}

void CameraManage::SetAlpha(float alpha) {
    if (material) material->SetFloat(eng::Material::ALPHA, alpha);
}

void CameraManage::SetLensDistortion(float intensity) {
    if (lensDistortion) lensDistortion->intensity = intensity;
}

void CameraManage::SetZoom(const Vec3& back, float progress) {
    eng::GameObject* pulse = PulseNode();
    if (!pulse) return;
    // Scaling the progress shrinks distance and field of view together. At a scale of 0.5 a full
    // zoom goes half as far but takes as long.
    const float gentle = progress * AccessOptions::MotionScale(AccessOptions::GENTLE_ZOOM);
    pulse->localPosition = eng::LerpVector(Vec3(0.0f), back, gentle);
    // cameraMain needs no check of its own, as a pulse node is found only through it.
    cameraMain->fieldOfView = eng::LerpFloat(REST_FIELD_OF_VIEW, NITRO_FIELD_OF_VIEW, gentle);
}

void CameraManage::SetPulse(float progress) {
    const float gentle = progress * AccessOptions::MotionScale(AccessOptions::GENTLE_ZOOM);
    if (eng::GameObject* pulse = PulseNode()) pulse->localPosition = eng::LerpVector(cameraPos1, cameraPos2, gentle);
}
