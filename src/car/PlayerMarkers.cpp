// The car controller's track markers and the end of the race: the ramp picks a jump path by
// speed, the perform marker puts the car on its perform path, the finish gives it back to its
// wheels, and the path end lets it drift to a stop before the victory panel.
#include <sstream>
#include <string>

#include "camera/CameraManage.h"
#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/TimeslipMeter.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "flow/Reach.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "services/RaceCues.h"

namespace {

constexpr float JUMP1_FROM_KMH = 180.0f;    // forward speed at the ramp for the fast jump path
constexpr float JUMP2_FROM_KMH = 130.0f;    // for the middle one; slower cars take the slow one
constexpr float JUMP2_SPEED_FACTOR = 2.0f;  // the middle path is ridden at twice the speed, plus
constexpr float JUMP2_SPEED_BONUS = 5.0f;   // this many m/s
constexpr float PATH1_RESTART = 6.0f;       // m along the perform path after jump 1
constexpr float PATH2_RESTART = 5.0f;       // after jump 2; after jump 3 the distance is kept
constexpr double RAMP_DUST_SECONDS = 1.0;
constexpr double PATH_DUST_SECONDS = 5.0;
constexpr double JUMP_MARKER_SECONDS = 3.0;  // the ramp marker outlives the car's contact this long
constexpr double HIDE_NITRO_PANEL_SECONDS = 0.8;
constexpr double FINISH_DUST_SECONDS = 1.0;
constexpr float RUN_OUT_DRAG = 0.2f;
constexpr double LANDING_SECONDS = 0.5;  // from the path end to the drift
constexpr double DRIFT_SECONDS = 1.35;
constexpr double SETTLE_SECONDS = 2.0;  // from the end of the drift to the victory panel
const eng::Vec3 DRIFT_BOX_SIZE{1.5f};   // the car's boxes while it drifts to a stop

const std::string INVOKE_IS_TRIM = "InvokeIsTrim";
const std::string INVOKE_HIDE_NITROGEN_PANEL = "InvokeHideNitrogenPanel";
const std::string PATH_END = "PathEnd";
constexpr const char* CAR_LANDING = "car_Landing";
constexpr const char* CAR_DRIFT = "car_drift";

const eng::Quat IDENTITY{1.0f, 0.0f, 0.0f, 0.0f};

std::string WithNumber(const char* text, float number) {
    std::ostringstream line;
    line << text << number;
    return line.str();
}

// The car object's first child, and its first child: the body pivot and the body model.
eng::GameObject* FirstChild(eng::GameObject* object) {
    return object && object->ChildCount() > 0 ? object->Child(0) : nullptr;
}

eng::Animator* AnimatorAtOrBelow(eng::GameObject* object) {
    return object ? object->GetComponentInChildren<eng::Animator>(true) : nullptr;
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetPathActive(const eng::Ref<eng::BezierPath>& path, bool active) {
    if (path) path->Owner().SetActive(active);
}

// The markers write the race phase on the flow controller.
void SetPhase(GamePhase phase) {
    if (GameManager* flow = Reach::Flow()) flow->gp = phase;
}

}  // namespace

// Markers are trigger volumes; the perform track's solid boxes share the "perform_path" tag
// only so the camera's ray can tell them apart, and never act as markers.
void Player::OnTriggerEnter(eng::Collider& other) {
    if (!Reach::Flow() || !other.IsTrigger()) return;
    eng::GameObject& marker = other.Owner();
    const std::string tag = marker.tag;
    if (tag == G::JUMP && pathFollower && !pathFollower->pathCreator) OnJump(marker);
    if (tag == G::PERFORM_PATH && pathFollower && !Reach::InPhase(GamePhase::Finish)) OnPerformPath(marker);
    if (tag == G::FINISH && pathFollower) OnFinish(marker);
    // Each of the car's boxes reaches the line in turn; the first one ends the race.
    if (tag == G::PATH_END && !Reach::InPhase(GamePhase::GameOver)) OnPathEnd();
}

void Player::OnJump(eng::GameObject& marker) {
    auto* move = GetComponent<PlayerMove>();
    auto* body = GetComponent<eng::RigidBody>();
    const float kmh = body->Velocity().z * move->speedCurve;
    if (auto* meter = GetComponent<TimeslipMeter>()) meter->NoteRamp(kmh);
    pathFollower->speed = kmh / move->speedCurve;
    if (kmh >= JUMP1_FROM_KMH) {
        pathFollower->pathCreator = jump1;
        pathNum = 1;
    } else if (kmh >= JUMP2_FROM_KMH) {
        pathFollower->pathCreator = jump2;
        pathNum = 2;
    } else {
        pathFollower->pathCreator = jump3;
        pathNum = 3;
    }
    eng::Log(WithNumber("跳跃速度", kmh));
    eng::Trace::Emit(
        "marker",
        {{"tag", eng::TraceText(G::JUMP)}, {"path", eng::TraceInt(pathNum)}, {"speed", eng::TraceNumber(kmh)}});
    move->StopMove();
    Owner().localPosition = eng::Vec3(0.0f);
    Owner().localRotation = IDENTITY;
    body->SetConstraints(eng::Freeze::ALL);
    if (pathNum == 2) pathFollower->speed = pathFollower->speed * JUMP2_SPEED_FACTOR + JUMP2_SPEED_BONUS;
    pathFollower->index = 0;
    // The follower would move the carrier from the start line only at the next physics step;
    // placing it now keeps the car (and the camera after it) from showing there for a frame.
    pathFollower->Owner().SetPosition(pathFollower->GetPosition(pathFollower->distanceTravelled));
    if (eng::GameObject* dust = CreateDust()) eng::Destroy(dust, RAMP_DUST_SECONDS);
    if (pathDust) {
        eng::GameObject* trail = eng::Instantiate(*pathDust);
        trail->SetActive(true);
        eng::Destroy(trail, PATH_DUST_SECONDS);
    }
    eng::Destroy(&marker, JUMP_MARKER_SECONDS);
}

void Player::OnPerformPath(eng::GameObject& marker) {
    auto* move = GetComponent<PlayerMove>();
    // The tally counts on from the number the readout shows, so it never reads as a stop.
    const float entrySpeed = move->ShownSpeed();
    pathFollower->index = -1;
    if (pathNum == 1) {
        pathFollower->distanceTravelled = PATH1_RESTART;
        SetPathActive(path2, false);
        SetPathActive(path3, false);
    } else if (pathNum == 2) {
        pathFollower->distanceTravelled = PATH2_RESTART;
        SetPathActive(path1, false);
        SetPathActive(path3, false);
    } else {
        SetPathActive(path1, false);
        SetPathActive(path2, false);
    }
    eng::Trace::Emit("marker", {{"tag", eng::TraceText(G::PERFORM_PATH)}, {"path", eng::TraceInt(pathNum)}});
    RaceCues::Landing();
    move->StopMove();
    Owner().localPosition = eng::Vec3(0.0f);
    pathFollower->pathCreator = marker.Parent() ? marker.Parent()->GetComponent<eng::BezierPath>() : nullptr;
    Owner().localRotation = IDENTITY;
    Invoke(INVOKE_IS_TRIM, eng::Time::DeltaTime(), [this] { InvokeIsTrim(); });
    SetPhase(GamePhase::Perform);
    PlayUI* hud = Reach::Hud();
    if (hud) {
        hud->ShowNitrogenPanel();
        hud->HideGradePanel();
    }
    SetActive(hoodFx, true);
    SetActive(lightFx, true);
    if (CameraManage* camera = Reach::ChaseCamera()) camera->PerformCamera();
    if (hud) hud->SetNitrogenText(entrySpeed);
}

void Player::OnFinish(eng::GameObject& marker) {
    SetPhase(GamePhase::Finish);
    eng::Trace::Emit("marker", {{"tag", eng::TraceText(G::FINISH)}});
    pathFollower->pathCreator = nullptr;
    const float pathSpeed = pathFollower->speed;
    pathFollower->Owner().SetRotation(IDENTITY);
    Owner().localPosition = eng::Vec3(0.0f);
    Owner().SetRotation(IDENTITY);
    Invoke(INVOKE_HIDE_NITROGEN_PANEL, HIDE_NITRO_PANEL_SECONDS, [this] { InvokeHideNitrogenPanel(); });
    SetActive(hoodFx, false);
    auto* move = GetComponent<PlayerMove>();
    move->startMove(pathSpeed);
    SetActive(lightFx, false);
    SetActive(tailFx2, false);
    eng::Destroy(&marker);
    if (CameraManage* camera = Reach::ChaseCamera()) camera->GameEndCamera();
    if (eng::GameObject* dust = CreateDust()) eng::Destroy(dust, FINISH_DUST_SECONDS);
    GetComponent<eng::RigidBody>()->SetDrag(RUN_OUT_DRAG);
}

void Player::OnPathEnd() {
    eng::Trace::Emit("marker", {{"tag", eng::TraceText(G::PATH_END)}});
    RaceCues::Skid();
    SetActive(confettiFx, true);
    SetPhase(GamePhase::GameOver);
    GetComponent<PlayerMove>()->Brake();
    if (eng::Animator* landing = AnimatorAtOrBelow(FirstChild(FirstChild(&Owner())))) landing->Play(CAR_LANDING);
    StartRoutine(PathEnd(), PATH_END);
}

eng::Routine Player::PathEnd() {
    co_await eng::Wait::Seconds(LANDING_SECONDS);
    eng::GameObject* pivot = FirstChild(&Owner());
    auto* pivotAnimator = pivot ? pivot->GetComponent<eng::Animator>() : nullptr;
    if (pivotAnimator) pivotAnimator->SetEnabled(true);
    if (eng::Animator* model = AnimatorAtOrBelow(FirstChild(pivot))) model->SetEnabled(false);
    if (pivotAnimator) pivotAnimator->Play(CAR_DRIFT);
    if (CameraManage* camera = Reach::ChaseCamera()) camera->player = pivot;
    auto* body = GetComponent<eng::RigidBody>();
    body->SetVelocity(eng::Vec3(0.0f));
    CreateWheelPrint(0.0f);
    for (eng::WheelCollider* wheel : Owner().GetComponentsInChildren<eng::WheelCollider>(true))
        wheel->SetEnabled(false);
    for (const auto& component : Owner().Components())
        if (auto* box = dynamic_cast<eng::BoxCollider*>(component.get())) box->SetSize(DRIFT_BOX_SIZE);
    co_await eng::Wait::Seconds(DRIFT_SECONDS);
    body->SetVelocity(eng::Vec3(0.0f));
    co_await eng::Wait::Seconds(SETTLE_SECONDS);
    if (PlayUI* hud = Reach::Hud()) hud->ShowSettlementPanel(true);
}

void Player::InvokeIsTrim() { isTrim = true; }

void Player::InvokeHideNitrogenPanel() {
    if (PlayUI* hud = Reach::Hud()) hud->HideNitrogenPanel();
}

// The path's frame already has the car's up along the track's up (roll included), so the car
// rides wheels-down with no turn of its own: the trim is the identity, held every frame.
void Player::TrimBody() {
    if (Reach::InPhase(GamePhase::Perform) && isTrim) Owner().localRotation = IDENTITY;
}
