/*
 * Runs the race start as one timed routine. ShowPanel starts TrafficLightsTime, which steps
 * through the lights, calls Go, grows the go sign and finally hands over to the progress bar. Go
 * also starts the camera movement and the wheel print as routines of their own, so they run beside
 * the growth instead of delaying it. The time field links the two: Go sets it to zero and the
 * growth loop advances it. Objects found through Reach are tested before use, so a missing one
 * skips its own step and the countdown goes on.
 */
#include "race/TrafficLightsPlane.h"

#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/RigidBody.h"
#include "race/AiCar.h"
#include "services/RaceCues.h"

namespace {

constexpr size_t LIGHT_COUNT = 3;
constexpr const char* CAR_RUN_CLIP = "car_run";
constexpr const char* TRACE_EVENT = "lights";
constexpr const char* TRACE_FIELD = "light";

// The car object's first child.
eng::GameObject* BodyPivot(Player& player) {
    eng::GameObject& car = player.Owner();
    return car.ChildCount() > 0 ? car.Child(0) : nullptr;
}

}  // namespace

void TrafficLightsPlane::ShowPanel() {
    Owner().SetActive(true);
    if (panel) panel->SetActive(true);
    StartRoutine(TrafficLightsTime(), "TrafficLightsTime");
}

eng::Routine TrafficLightsPlane::TrafficLightsTime() {
    for (size_t light = 0; light < LIGHT_COUNT; ++light) {
        co_await eng::Wait::Seconds(LIGHT_SECONDS);
        if (light > 0) ShowLight(light - 1, false);
        ShowLight(light, true);
        // The trace counts lights from one, while the child index counts from zero.
        eng::Trace::Emit(TRACE_EVENT, {{TRACE_FIELD, eng::TraceInt(static_cast<int64_t>(light + 1))}});
        RaceCues::Light();
    }
    co_await eng::Wait::Seconds(LIGHT_SECONDS);
    Go();
    // At 3.5 per second the growth takes about 0.29 seconds; halfway, at time 0.5, the scale is
    // 0.3 + 1.2 * 0.5 = 0.9. The loop ends only after a pass with time above 1, so the sign is not
    // left short of its end scale.
    do {
        time += eng::Time::DeltaTime() * GO_GROWTH_RATE;
        SetGoScale(eng::LerpFloat(GO_START_SCALE, GO_END_SCALE, time));
        co_await eng::Wait::EndOfFrame();
    } while (time <= 1.0f);
    co_await eng::Wait::Seconds(GO_HOLD_SECONDS);
    HandOverToProgressBar();
}

void TrafficLightsPlane::Go() {
    ShowLight(LIGHT_COUNT - 1, false);
    if (go) go->SetActive(true);
    eng::Trace::Emit(TRACE_EVENT, {{TRACE_FIELD, eng::TraceText("go")}});
    RaceCues::Go();
    if (GameManager* flow = Reach::Flow()) flow->gp = GamePhase::Play;
    ReleaseCar();
    if (CameraManage* camera = Reach::ChaseCamera())
        StartRoutine(camera->GameStartMirrorMovement(), "GameStartMirrorMovement");
    SetGoScale(GO_START_SCALE);
    StartOpponents();
    StartRoutine(CreateWheelPrint(), "CreateWheelPrint");
    // The growth loop continues from this field as soon as Go returns; without the reset, a second
    // countdown would start with the sign already grown.
    time = 0.0f;
}

void TrafficLightsPlane::ReleaseCar() const {
    Player* player = Reach::Car();
    if (!player) return;
    if (eng::GameObject* pivot = BodyPivot(*player)) {
        // The revving shakes would write their own start pose back over the straightened body.
        eng::Tween::Kill(pivot);
        pivot->SetRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    auto* body = player->Owner().GetComponent<eng::RigidBody>();
    // Until now the car was also held along the track.
    if (body) body->SetConstraints(eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
    const PlayerMove* move = Reach::GearModel();
    // A car in Grade_0, or with no gear model, is let go but gets no push, tail or launch cue.
    if (!move || move->carCurGrade == CarCurGrade::Grade_0) return;
    if (body) body->SetVelocity(eng::Vec3(0.0f, 0.0f, 1.0f) * LAUNCH_PUSH);
    player->SetTail(true);
    RaceCues::Launch();
}

void TrafficLightsPlane::StartOpponents() const {
    const GameManager* flow = Reach::Flow();
    if (!flow || !flow->aiSpace) return;
    // Every opponent on an active object below the root, its component switched on or off.
    for (AiCar* opponent : flow->aiSpace->GetComponentsInChildren<AiCar>()) opponent->SetCarSpeed(OPPONENT_START_SPEED);
}

eng::Routine TrafficLightsPlane::CreateWheelPrint() {
    Player* player = Reach::Car();
    if (!player) co_return;
    eng::Ref<eng::GameObject> print(player->CreateWheelPrint(1.0f));
    co_await eng::Wait::Seconds(WHEEL_PRINT_SECONDS);
    // From now on the print stays on the ground where the car left it.
    if (print) print->SetParent(nullptr);
    co_await eng::Wait::NextFrame();
}

// An index past the last child is ignored, so a panel with fewer lights still keeps the full
// timing, trace and cues.
void TrafficLightsPlane::ShowLight(size_t index, bool show) const {
    if (lights && index < lights->ChildCount()) lights->Child(index)->SetActive(show);
}

void TrafficLightsPlane::SetGoScale(float scale) const {
    if (go) go->localScale = eng::Vec3(scale);
}

// The panel and the progress bar come first, so the screen changes over even without a car. The
// clip plays on the first child of the body pivot; if the pivot, that child or its animator is
// missing, only the clip is skipped and the wheel dust is still hidden.
void TrafficLightsPlane::HandOverToProgressBar() const {
    if (panel) panel->SetActive(false);
    if (PlayUI* hud = Reach::Hud()) hud->ShowProgressUI();
    Player* player = Reach::Car();
    if (!player) return;
    eng::GameObject* pivot = BodyPivot(*player);
    eng::GameObject* model = pivot && pivot->ChildCount() > 0 ? pivot->Child(0) : nullptr;
    if (auto* animator = model ? model->GetComponent<eng::Animator>() : nullptr) animator->Play(CAR_RUN_CLIP);
    player->HideWheelDust();
}
