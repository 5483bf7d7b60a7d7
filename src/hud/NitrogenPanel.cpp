#include "hud/NitrogenPanel.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "camera/CameraManage.h"
#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/Reach.h"
#include "hud/WholeNumber.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/fx/Camera.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AccessOptions.h"
#include "services/RaceCues.h"

namespace {
const std::string HIDE_TAIL = "HideTail";
const std::string DOWN_INTERP = "DownInterp";
const std::string OPEN_VIGNETTE = "OpenVignette";

eng::Image* IconImage(const eng::GameObject& icon) { return icon.GetComponent<eng::Image>(); }
}  // namespace

void NitrogenPanel::Start() {
    InstallProfile();
    if (!profile_) return;
    chromaticAberration =
        profile_->Find(eng::PostProcessProfile::CHROMATIC_ABERRATION, eng::PostEffectKind::ChromaticAberration);
    vignette = profile_->Find(eng::PostProcessProfile::VIGNETTE, eng::PostEffectKind::Vignette);
    if (vignette) vignette->intensity = 0.0f;
}

// The main camera's volume gets the camera manager's profile, so the camera and this panel
// drive one and the same set of effects.
void NitrogenPanel::InstallProfile() {
    if (CameraManage* camera = Reach::ChaseCamera()) profile_ = camera->postProcess;
    eng::Camera* camera = eng::Camera::Main();
    auto* volume = camera ? camera->GetComponent<eng::PostProcessVolume>() : nullptr;
    if (!volume) return;
    if (profile_) {
        volume->profile = profile_;
    } else {
        profile_ = volume->profile;
    }
}

void NitrogenPanel::ShowPanel() {
    Owner().SetActive(true);
    if (panel) panel->SetActive(true);
    TracePanel(true);
    CreateNitrogenImage();
    StartRoutine(OpenVignette(), OPEN_VIGNETTE);
}

// Icons are added in order, so the newest charge is the last child.
void NitrogenPanel::CreateNitrogenImage() {
    if (!nitrogenPrefab || !nitrogenParent || !Reach::GearModel()) return;
    const int charges = Reach::GearModel()->nitrogenNum;
    for (int i = 0; i < charges; ++i) {
        eng::GameObject* icon = eng::Instantiate(*nitrogenPrefab, nitrogenParent.get());
        icon->SetActive(true);
        if (eng::Image* image = IconImage(*icon)) image->sprite = nitrogenSprite2;
    }
}

void NitrogenPanel::SetNitrogenText(float value) {
    if (speedText) speedText->text = hud::WholeNumberText(value);
    isTally = true;
}

// Counts the shown speed up by TALLY_STEP a frame towards the path speed; it may end one
// above it.
void NitrogenPanel::Update() {
    if (!Reach::InPhase(GamePhase::Perform) || !isTally || !speedText || !Reach::Car() || !Reach::GearModel()) return;
    const PathFollower* follower = Reach::Car()->pathFollower.get();
    const std::string& shown = speedText->text;
    int a = 0;
    if (!follower || std::from_chars(shown.data(), shown.data() + shown.size(), a).ec != std::errc()) return;
    const int target = hud::WholeNumber(follower->speed * Reach::GearModel()->speedCurve);
    // The step stops at the largest whole number rather than wrap round.
    if (a < target) speedText->text = std::to_string(a + std::min(TALLY_STEP, std::numeric_limits<int>::max() - a));
}

void NitrogenPanel::ClickNitrogen() {
    if (nitrogenFxPrefab) eng::Instantiate(*nitrogenFxPrefab)->SetActive(true);
    const bool spent = SpendNewestCharge();
    const int left = Reach::GearModel() ? Reach::GearModel()->nitrogenNum : 0;
    eng::Trace::Emit("nitro", {{"charges", eng::TraceInt(left)}, {"fired", eng::TraceBool(spent)}});
    if (spent) RaceCues::Nitro();
    SetAberration(1.0f);
    StartRoutine(DownInterp(), DOWN_INTERP);
    if (CameraManage* camera = Reach::ChaseCamera()) camera->NitrogenCamera();
}

// Scans the icons from the newest down; passing the second icon means the charges are about
// to run out, which closes the goods panel.
bool NitrogenPanel::SpendNewestCharge() {
    if (!nitrogenParent) return false;
    for (size_t i = nitrogenParent->ChildCount(); i-- > 0;) {
        eng::Image* image = IconImage(*nitrogenParent->Child(i));
        if (image && image->sprite.name == nitrogenSprite2.name) {
            image->sprite = nitrogenSprite1;
            if (PlayerMove* move = Reach::GearModel()) move->UseNitrogen();
            if (Player* car = Reach::Car()) car->SetTail2(true);
            if (IsInvoking(HIDE_TAIL)) CancelInvoke(HIDE_TAIL);
            Invoke(HIDE_TAIL, FLAME_HOLD, [this] { HideTail(); });
            return true;
        }
        if (i == GOODS_PANEL_CHECK) {
            HideNitrogenGoodsPanel();
            eng::Log("关闭UI");
        }
    }
    return false;
}

void NitrogenPanel::HideTail() {
    if (Player* car = Reach::Car()) car->SetTail2(false);
}

void NitrogenPanel::HidePanel() {
    if (panel) panel->SetActive(false);
    TracePanel(false);
}

void NitrogenPanel::TracePanel(bool shown) {
    eng::Trace::Emit("panel", {{"name", eng::TraceText(TRACE_NAME)}, {"shown", eng::TraceBool(shown)}});
}

void NitrogenPanel::HideNitrogenGoodsPanel() {
    if (nitrogenGoodsPanel) nitrogenGoodsPanel->SetActive(false);
}

void NitrogenPanel::SetAberration(float pulse) {
    if (chromaticAberration)
        chromaticAberration->intensity = ABERRATION_PER_PULSE * pulse * AccessOptions::MotionScale(0.0f);
}

// Grows once, one physics step at a time, to just above VIGNETTE_OPEN, and stays there.
eng::Routine NitrogenPanel::OpenVignette() {
    while (vignetteValue <= VIGNETTE_OPEN) {
        vignetteValue += VIGNETTE_GROWTH * eng::Time::FixedDeltaTime();
        if (vignette) vignette->intensity = vignetteValue;
        co_await eng::Wait::PhysicsStep();
    }
}

// The aberration pulse of a press: up from PULSE_START to just past PULSE_PEAK, then down to
// just below 0, one physics step's worth of pulse per step. Pulses of quick presses overlap;
// the latest write of a step wins.
eng::Routine NitrogenPanel::DownInterp() {
    const float step = eng::Time::FixedDeltaTime();
    float t = PULSE_START;
    do {
        t += step;
        SetAberration(t);
        co_await eng::Wait::PhysicsStep();
    } while (t <= PULSE_PEAK);
    while (t >= 0.0f) {
        t -= step;
        SetAberration(t);
        co_await eng::Wait::PhysicsStep();
    }
}
