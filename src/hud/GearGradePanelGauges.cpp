// The gauges of the gear panel: needle, readout, progress markers, overheat warning and the
// nitro charges. The lever half of the component is in GearGradePanel.cpp.
#include "hud/GearGradePanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "flow/Reach.h"
#include "hud/RevNeedle.h"
#include "hud/WholeNumber.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/path/BezierPath.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AccessOptions.h"

namespace {
constexpr float NEEDLE_END_STOP = 90.0f;
constexpr float POP_START = 0.3f;  // the fly-in icon's scale factor when it appears
constexpr float POP_RATE = 3.0f;
constexpr float POP_GLOW_FROM = 0.8f;
constexpr double FLY_HOLD_SECONDS = 0.5;
constexpr float FLY_RATE = 2.0f;  // per second of physics time
constexpr float FLY_END_SCALE = 0.25f;
const eng::Vec3 FLY_TARGET_OFFSET{37.0f, -308.0f, 0.0f};
const eng::Vec3 FLY_TARGET_STEP{0.0f, 60.0f, 0.0f};  // per charge held

float ZAngle(const eng::GameObject& object) { return eng::EulerAngles(object.localRotation).z; }
}  // namespace

// ---- speed readout and needle ------------------------------------------------------------

void GearGradePanel::SetSpeedText(float value, float travelling) {
    if (speedText) speedText->text = hud::WholeNumberText(travelling);
    SetPointer(travelling);
    // A shift on the jump is judged by the model's speed, so the guide must not invite one.
    GuideRule(value);
}

void GearGradePanel::SetPointer(float value) {
    const PlayerMove* move = Reach::GearModel();
    if (!move || !pointer) return;
    const CarCurGrade engaged = move->carCurGrade == CarCurGrade::Grade_0 ? carLastGrade : move->carCurGrade;
    const CarRankData* bands = G::dc.GearBands(static_cast<int>(engaged));
    if (!bands) return;
    const eng::Quat target = hud::NeedleRotation(hud::NeedleFraction(value, *bands));
    TurnNeedleToward(target, std::min(1.0f, NEEDLE_RATE * eng::Time::FrameDeltaTime()));
    // Between +90° and +180° the needle would sweep below the dial's left end.
    const float angle = ZAngle(pointer->Owner());
    if (angle > NEEDLE_END_STOP && angle < 180.0f)
        pointer->Owner().localRotation = eng::Euler(0.0f, 0.0f, NEEDLE_END_STOP);
}

void GearGradePanel::TurnNeedleToward(const eng::Quat& target, float fraction) {
    eng::GameObject& needle = pointer->Owner();
    needle.localRotation = eng::Lerp(eng::Euler(0.0f, 0.0f, ZAngle(needle)), target, fraction);
}

void GearGradePanel::Tremble() {
    const PlayerMove* move = Reach::GearModel();
    if (!move || !pointer || move->carCurGrade == CarCurGrade::Grade_0) return;
    // Drawn with reduced motion too, so the race after it takes the same random numbers.
    const float r = eng::Random::Range(TREMBLE_MIN, TREMBLE_MAX);
    if (AccessOptions::ReducedMotion()) {
        const float swing =
            std::sin(CALM_TREMBLE_HZ * 2.0f * std::numbers::pi_v<float> * static_cast<float>(eng::Time::Now()));
        TurnNeedleToward(eng::Euler(0.0f, 0.0f, CALM_TREMBLE_ANGLE + CALM_TREMBLE_SWING * swing), TREMBLE_BLEND);
        return;
    }
    TurnNeedleToward(glm::normalize(eng::Quat(1.0f, 0.0f, 0.0f, r)), TREMBLE_BLEND);
}

void GearGradePanel::Update() {
    if (Reach::InPhase(GamePhase::Start)) Tremble();
    if (Reach::InPhase(GamePhase::Play)) UpdateProgress();
}

// ---- race progress -------------------------------------------------------------------------

float GearGradePanel::BarWidth() const {
    const eng::GameObject* bar = progress ? progress->Owner().Parent() : nullptr;
    const auto* rect = bar ? bar->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->Width() : 0.0f;
}

void GearGradePanel::UpdateProgress() {
    const Player* player = Reach::Car();
    const eng::GameObject* car = player ? &player->Owner() : nullptr;
    if (car && car->Parent()) SetProgress(PlayerProgress(*car) * BAR_USE * BarWidth());
    SetAiProgress();
}

// The car's way from its carrier. At the ramp the car is pulled back onto the carrier, which
// then rides the jump: that takes the way to 0, but not the progress the player has made.
float GearGradePanel::PlayerProgress(const eng::GameObject& car) {
    const float travelled = car.Position().z - car.Parent()->Position().z;
    playerProgress_ = std::max(playerProgress_, eng::Clamp01(travelled / TRACK_LENGTH));
    return playerProgress_;
}

void GearGradePanel::SetProgress(float value) {
    if (progress) progress->SetAnchoredPosition(eng::Vec2(value, 0.0f));
}

void GearGradePanel::SetAiProgress() {
    const GameManager* flow = Reach::Flow();
    const eng::GameObject* opponents = flow ? flow->aiSpace.get() : nullptr;
    if (!aiProgress || !opponents || opponents->ChildCount() == 0) return;
    const auto* follower = opponents->Child(0)->GetComponent<PathFollower>();
    const float length = follower && follower->pathCreator ? follower->pathCreator->Length() : 0.0f;
    if (length <= 0.0f) return;
    const float q = (follower->distanceTravelled - AI_PROGRESS_OFFSET) / length;
    aiProgress->SetAnchoredPosition(eng::Vec2(q * BAR_USE * BarWidth(), 0.0f));
}

void GearGradePanel::ShowProgress() {
    if (progress && progress->Owner().Parent()) progress->Owner().Parent()->SetActive(true);
}

// ---- overheat warning ----------------------------------------------------------------------

void GearGradePanel::SetOverHeater(float value, bool isShowFx) {
    if (!heat) return;
    heat->SetFillAmount(value);
    if (heat->FillAmount() > HEAT_SHOWN_ABOVE && isShowFx) {
        if (heatFx) heatFx->SetActive(true);
        if (redBg && !redBg->IsActiveAndEnabled()) ShowRedBg();
        auto* effect = heatFx ? heatFx->GetComponentInChildren<eng::ParticleSystem>(true) : nullptr;
        if (effect)
            effect->startColor = glm::mix(color1, color2, eng::Clamp01((value - HEAT_RAMP_START) * HEAT_RAMP_SLOPE));
    } else {
        if (heatFx) heatFx->SetActive(false);
        HideRedBg();
    }
}

void GearGradePanel::ShowRedBg() {
    if (!redBg) return;
    redBg->Owner().SetActive(true);
    // With reduced motion the warning glows steadily instead of flashing.
    if (AccessOptions::ReducedMotion()) {
        redBg->SetColor(eng::Vec4(1.0f, 1.0f, 1.0f, CALM_RED_ALPHA));
        return;
    }
    StartRoutine(RedBgTwinkle(), "RedBgTwinkle");
}

void GearGradePanel::HideRedBg() {
    StopRoutines("RedBgTwinkle");
    if (redBg) redBg->Owner().SetActive(false);
}

eng::Routine GearGradePanel::RedBgTwinkle() {
    eng::Vec4 color(1.0f);
    const float step = eng::Time::FrameDeltaTime();
    for (;;) {
        while (color.w > TWINKLE_LOW) {
            color.w -= step;
            redBg->SetColor(color);
            co_await eng::Wait::EndOfFrame();
        }
        while (color.w < 1.0f) {
            color.w += step;
            redBg->SetColor(color);
            co_await eng::Wait::EndOfFrame();
        }
    }
}

// ---- nitro charges -------------------------------------------------------------------------

void GearGradePanel::InitNitrogenImage() {
    if (!nitrogenImage) return;
    for (int copy = 0; copy < Reach::GradeCount() - 2; ++copy) eng::Instantiate(nitrogenImage->Owner());
}

void GearGradePanel::AddnNitogenNumText() {
    PlayerMove* move = Reach::GearModel();
    if (!move) return;
    const bool added = move->AddNitrogenNum();
    if (nitogenNumText) nitogenNumText->text = std::to_string(move->nitrogenNum);
    if (added) GetNitrogen();
}

void GearGradePanel::GetNitrogen() {
    if (!getNitrogenImage) return;
    eng::GameObject* icon = eng::Instantiate(getNitrogenImage->Owner());
    icon->SetActive(true);
    const int num = nitogenNumText ? hud::ParseWholeNumber(nitogenNumText->text) : 0;
    StartRoutine(GetNitrogenCartoon(icon, num));
}

eng::Routine GearGradePanel::GetNitrogenCartoon(eng::Ref<eng::GameObject> icon, int num) {
    // A template without its glow and picture has nothing to animate: the copy goes at once
    // and the charge still takes its slot.
    if (icon->ChildCount() < 2) {
        eng::Destroy(icon.get());
        FillChargeSlot(num);
        co_return;
    }
    eng::Ref<eng::GameObject> glow = icon->Child(0);
    eng::Ref<eng::GameObject> picture = icon->Child(1);
    glow->SetActive(false);
    float t = POP_START;
    do {
        t += POP_RATE * eng::Time::FrameDeltaTime();
        picture->localScale = glm::mix(eng::Vec3(t), eng::Vec3(1.0f), std::min(t, 1.0f));
        co_await eng::Wait::EndOfFrame();
        if (!icon) co_return;
        if (t >= POP_GLOW_FROM && !glow->ActiveSelf()) glow->SetActive(true);
    } while (t <= 1.0f);

    const eng::Vec3 from = icon->Position();
    const eng::Vec3 to = ChargeTarget(num);
    co_await eng::Wait::Seconds(FLY_HOLD_SECONDS);
    float tau = 0.0f;
    do {
        if (!icon) co_return;
        tau += FLY_RATE * eng::Time::FixedDeltaTime();
        icon->SetPosition(glm::mix(from, to, std::min(tau, 1.0f)));
        icon->localScale = glm::mix(eng::Vec3(1.0f), eng::Vec3(FLY_END_SCALE), std::min(tau, 1.0f));
        co_await eng::Wait::PhysicsStep();
    } while (tau <= 1.0f);

    if (icon) eng::Destroy(icon.get());
    FillChargeSlot(num);
    co_await eng::Wait::NextFrame();
}

eng::Vec3 GearGradePanel::ChargeTarget(int num) const {
    const eng::GameObject* slots = nitrogenImage ? nitrogenImage->Owner().Parent() : nullptr;
    const eng::GameObject* holder = slots ? slots->Parent() : nullptr;
    const eng::Vec3 origin = holder ? holder->Position() : eng::Vec3(0.0f);
    // The offset is in the holder's units, which a screen turned on its side makes larger.
    const eng::Vec3 scale = holder ? holder->LossyScale() : eng::Vec3(1.0f);
    return origin + (FLY_TARGET_OFFSET + FLY_TARGET_STEP * static_cast<float>(num)) * scale;
}

// The first charge fills the last slot, each later one the slot before it. The charge that
// brings the count to GradeCount has no slot left, and a charge counted 0 or less (the HUD's
// test control can send one before any was earned) names none either.
void GearGradePanel::FillChargeSlot(int num) {
    const eng::GameObject* slots = nitrogenImage ? nitrogenImage->Owner().Parent() : nullptr;
    const int slot = Reach::GradeCount() - 1 - num;
    if (!slots || num >= Reach::GradeCount() || slot < 0 || static_cast<size_t>(slot) >= slots->ChildCount()) return;
    if (auto* image = slots->Child(static_cast<size_t>(slot))->GetComponent<eng::Image>()) image->sprite = nitogen_get;
}
