#pragma once
#include <array>
#include <cstdint>

#include "car/CarCurGrade.h"
#include "hud/ShiftRating.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The player's gear lever and race gauges. The lever is an H gate: the player picks a slot,
// the panel rates the shift against the window of the gear being left (popup, nitro charge for
// a perfect one), asks the gear model to engage the gear and moves the knob along the gate,
// back to neutral when the shift is refused. The gauges are the rev needle over the engaged
// gear's bands, the speed readout, the race progress markers, the overheat warning and the
// nitro charges with their fly-in.
//
// Gate layout the lever paths rely on: slots pair up in columns {1, 2}, {3, 4}, {5, 6}; the
// neutral row lies at anchored y = NEUTRAL_ROW_Y; the neutral slot sits on it in the column of
// gears 3 and 4. Slots, knob and guide share one parent, so their anchored positions compare.
class GearGradePanel : public eng::Component {
public:
    static constexpr int SLOT_COUNT = 7;  // neutral and gears 1 to 6
    static constexpr float NEUTRAL_ROW_Y = -134.0f;
    static constexpr eng::Vec2 GUIDE_OFFSET{40.0f, -40.0f};
    static constexpr int LAST_GUIDED_INDEX = 5;  // from gear 6 there is nothing to point at
    static constexpr double FIRST_GUIDE_DELAY = 0.5;
    static constexpr float LEVER_RATE = 16.0f;  // leg blend per second
    static constexpr float SECOND_LEG_START = 0.2f;
    static constexpr float TRACK_LENGTH = 400.0f;       // world units of the player's progress
    static constexpr float BAR_USE = 0.9f;              // share of the bar's width the markers use
    static constexpr float AI_PROGRESS_OFFSET = 60.8f;  // path units the opponent starts behind
    static constexpr float NEEDLE_RATE = 10.0f;         // needle blend per second
    static constexpr float TREMBLE_BLEND = 0.05f;       // per frame
    static constexpr float TREMBLE_MIN = -0.5f;
    static constexpr float TREMBLE_MAX = 1.8f;
    // With reduced motion the needle at the lights sways slowly by a few degrees round a fixed
    // rev, instead of trembling across the dial.
    static constexpr float CALM_TREMBLE_ANGLE = 30.0f;  // degrees
    static constexpr float CALM_TREMBLE_SWING = 3.0f;   // degrees either side
    static constexpr float CALM_TREMBLE_HZ = 1.5f;
    static constexpr float CALM_RED_ALPHA = 0.65f;  // the overheat glow, steady
    static constexpr float HEAT_SHOWN_ABOVE = 0.01f;
    static constexpr float HEAT_RAMP_START = 0.4f;
    static constexpr float HEAT_RAMP_SLOPE = 1.7f;
    static constexpr float TWINKLE_LOW = 0.3f;

    // Lever, filled by the scene.
    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::RectTransform> gear;                         // the knob; a text on or below it shows the gear
    std::array<eng::Ref<eng::Image>, SLOT_COUNT> gradeImages;  // index = gear, 0 neutral
    eng::Ref<eng::Image> guide;

    // Gauges, filled by the scene.
    eng::Ref<eng::RectTransform> pointer;  // the rev needle, turned about z
    eng::Ref<eng::Text> speedText;
    eng::Ref<eng::Text> nitogenNumText;
    eng::Ref<eng::Image> heat;
    eng::Ref<eng::GameObject> heatFx;  // with a particle effect
    eng::Ref<eng::Image> redBg;
    eng::Ref<eng::RectTransform> progress;    // the player's marker; its parent is the bar
    eng::Ref<eng::RectTransform> aiProgress;  // the opponent's marker on the same bar
    eng::Ref<eng::Image> nitrogenImage;       // charge slot template; its parent holds only slots
    eng::Ref<eng::Image> getNitrogenImage;    // fly-in template with two children
    eng::Sprite nitogen_get;                  // a filled charge slot

    // Set before the first frame: the heat effect's colour runs from color1 to color2.
    eng::Vec4 color1{0.0f};
    eng::Vec4 color2{0.0f};

    // The last forward gear accepted; the needle reads its bands while in neutral.
    CarCurGrade carLastGrade = CarCurGrade::Grade_0;
    // The slot last picked (0 after a refused shift); the guide points at the slot after it.
    int32_t guideIndex = 0;
    // Where the last lever sequence went: the start of the next path.
    int32_t curIndex = 0;
    // False while a two-point knob move runs.
    bool uiMoveComplete = false;

    // Hides the slots beyond the car's gear count.
    void GetGradeImages();
    void ShowPanel();
    void HideGearGradePanel();
    // A slot's control: rate, engage, move the knob.
    void GearClick(int index);

    // The gear model's speed and the speed the car travels, every frame through the HUD. The
    // readout and the needle show the travelling speed (its carrier's path speed while it rides
    // a path, where the model measures 0); the guide, like the rating, goes by the model's.
    void SetSpeedText(float value, float travelling);
    // The overheat gauge (0 to 1) and whether the engine is overheating now.
    void SetOverHeater(float value, bool isShowFx);
    void SetProgress(float value);
    void ShowProgress();
    void ShowRedBg();
    void HideRedBg();
    // One charge flies into the charge slots.
    void GetNitrogen();

    void Start() override;
    void Update() override;

private:
    // Rates the shift into `index` at that speed (popup, and a charge on a perfect one) and
    // returns the rating.
    ShiftRating RightGearGrade(int index, float atSpeed);
    void ShowGuide();
    void HideGuide();
    eng::Routine SetGearUIPos(int index, bool isRight);
    eng::Routine SetGearUIPos(eng::Vec2 pos1, eng::Vec2 pos2);
    // Starts a two-point move and waits for it, as the lever sequence's legs do.
    eng::Routine MoveKnob(eng::Vec2 pos1, eng::Vec2 pos2);
    void SetGearLabel(int index, bool isRight);
    eng::Vec2 SlotPosition(int index) const;
    eng::Vec2 KnobPosition() const;

    void SetPointer(float value);
    void TurnNeedleToward(const eng::Quat& target, float fraction);
    void GuideRule(float value);
    void Tremble();
    void UpdateProgress();
    // The share of TRACK_LENGTH the car has covered, never less than it was before.
    float PlayerProgress(const eng::GameObject& car);
    void SetAiProgress();
    float BarWidth() const;
    void InitNitrogenImage();
    void AddnNitogenNumText();
    eng::Routine RedBgTwinkle();
    eng::Routine GetNitrogenCartoon(eng::Ref<eng::GameObject> icon, int num);
    void FillChargeSlot(int num);
    eng::Vec3 ChargeTarget(int num) const;

    float playerProgress_ = 0.0f;
};
