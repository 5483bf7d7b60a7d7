/*
 * Takes a gear press from its rating to the knob's animation. The press is rated, offered to the
 * gear model and reported to the meter, trace and cues; then a coroutine walks the knob through
 * the gate in two-point moves. Apart from that, the model's speed decides whether the guide shows.
 * The steps share guideIndex, curIndex and the single flag uiMoveComplete, so within one lever
 * sequence a move must finish before the next begins.
 */
#include "hud/GearGradePanel.h"

#include <algorithm>
#include <string>

#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/TimeslipMeter.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/Reach.h"
#include "hud/BulletChatPanel.h"
#include "hud/PlayUI.h"
#include "hud/ShiftRating.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/RaceCues.h"

namespace {
constexpr eng::Vec2 FROM_NEUTRAL_SLOT{0.0f, 0.0f};  // the two-point form's "start at neutral"
constexpr eng::Vec4 HEAT_ORANGE{1.0f, 0.3f, 0.0f, 0.7f};
constexpr eng::Vec4 HEAT_RED{1.0f, 0.0f, 0.0f, 0.7f};

void ShowPopup(int index) {
    if (PlayUI* hud = Reach::Hud()) hud->ShowBulletChat(index);
}
}  // namespace

// ---- showing and hiding -------------------------------------------------------------------

void GearGradePanel::Start() {
    carLastGrade = CarCurGrade::Grade_1;
    Invoke("ShowGuide", FIRST_GUIDE_DELAY, [this] { ShowGuide(); });
    color1 = HEAT_ORANGE;
    color2 = HEAT_RED;
}

void GearGradePanel::GetGradeImages() {
    // Slot 0 is neutral, hence the + 1: a five-gear car hides only slot 6. With a count of 0, just
    // neutral stays.
    for (int index = std::max(Reach::GradeCount() + 1, 0); index < SLOT_COUNT; ++index)
        if (gradeImages[index]) gradeImages[index]->Owner().SetActive(false);
}

void GearGradePanel::ShowPanel() {
    Owner().SetActive(true);
    if (panel) panel->SetActive(true);
    eng::Trace::Emit("panel", {{"name", eng::TraceText("gear")}, {"shown", eng::TraceBool(true)}});
    // Adds GradeCount() - 2 copies beside the template on every call: six gears give four copies,
    // five slots in all. A second call would lengthen the column.
    InitNitrogenImage();
}

void GearGradePanel::HideGearGradePanel() {
    if (panel) panel->SetActive(false);
    eng::Trace::Emit("panel", {{"name", eng::TraceText("gear")}, {"shown", eng::TraceBool(false)}});
}

// ---- the shift ----------------------------------------------------------------------------

void GearGradePanel::GearClick(int index) {
    PlayerMove* move = Reach::GearModel();
    if (!move || index < 0 || index >= SLOT_COUNT) return;
    guideIndex = index;
    const int from = static_cast<int>(move->carCurGrade);
    // Judged by the speed at the moment of the touch, not at the frame that handles it, so a
    // rating does not depend on the frame rate.
    const float atSpeed = move->SpeedAt(eng::Time::InputTime());
    // Must come before ChangeCarCurGrade, because the rating reads the gear being left from the
    // model.
    const ShiftRating rating = RightGearGrade(index, atSpeed);
    const bool isRight = move->ChangeCarCurGrade(index, atSpeed);
    if (TimeslipMeter* meter = TimeslipMeter::OfRace())
        meter->NoteShift(from, index, isRight, atSpeed, isRight ? ShiftRatingName(rating) : "refused");
    eng::Trace::Emit("shift", {{"gear", eng::TraceInt(index)},
                               {"accepted", eng::TraceBool(isRight)},
                               {"speed", eng::TraceNumber(atSpeed)},
                               {"rating", eng::TraceText(ShiftRatingName(rating))}});
    RaceCues::Shift(index, isRight, rating == ShiftRating::Perfect);
    if (isRight) {
        HideGuide();
        if (index != 0) {
            // Neutral is not recorded, so the needle still has a forward gear's bands to read
            // while the lever is out of gear.
            carLastGrade = static_cast<CarCurGrade>(index);
            if (Player* car = Reach::Car()) car->SetTail(true);
        }
    } else {
        // Makes the guide's next target gear 1.
        guideIndex = 0;
        ShowPopup(BulletChatPanel::STOPPED);
    }
    StartRoutine(SetGearUIPos(index, isRight));
}

ShiftRating GearGradePanel::RightGearGrade(int index, float atSpeed) {
    const PlayerMove* move = Reach::GearModel();
    // A shift into or out of neutral has no rating, and so no popup or charge from here.
    if (!move || index == 0 || move->carCurGrade == CarCurGrade::Grade_0) return ShiftRating::None;
    const CarRankData* left = G::dc.GearBands(static_cast<int>(move->carCurGrade));
    const ShiftRating rating = RateShift(atSpeed, left, G::dc.GearBands(index));
    switch (rating) {
        case ShiftRating::Perfect:
            AddnNitogenNumText();
            ShowPopup(BulletChatPanel::PERFECT);
            break;
        case ShiftRating::Good: ShowPopup(BulletChatPanel::GOOD); break;
        case ShiftRating::Late: ShowPopup(BulletChatPanel::NOT_GOODS); break;
        case ShiftRating::None: break;
    }
    return rating;
}

// ---- the lever ----------------------------------------------------------------------------

eng::Vec2 GearGradePanel::SlotPosition(int index) const {
    // The index is not checked here, so callers must keep it within the slots. A missing image or
    // rect reads as (0, 0).
    const eng::Image* slot = gradeImages[index].get();
    const auto* rect = slot ? slot->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->AnchoredPosition() : eng::Vec2(0.0f);
}

eng::Vec2 GearGradePanel::KnobPosition() const { return gear ? gear->AnchoredPosition() : eng::Vec2(0.0f); }

eng::Routine GearGradePanel::SetGearUIPos(int index, bool isRight) {
    const int from = curIndex;
    const eng::Vec2 target = SlotPosition(index);
    // True for the two slots of one column, such as 1 to 2 or 4 to 3; the knob then goes straight
    // through the neutral row. From 0 it cannot hold for a valid slot, as it would need index -1.
    const bool sameColumn = (from % 2 == 0 && index == from - 1) || (from % 2 == 1 && index == from + 1);
    if (sameColumn) {
        co_await MoveKnob(eng::Vec2(KnobPosition().x, NEUTRAL_ROW_Y), target);
    } else if (from != 0) {
        // Changing column goes by way of the neutral slot. From 3 to 6, the knob leaves along the
        // column of 3 to the neutral row and on to neutral, then runs along the row to the column
        // of 6 and into the slot.
        co_await MoveKnob(eng::Vec2(SlotPosition(from).x, NEUTRAL_ROW_Y), SlotPosition(0));
        co_await MoveKnob(eng::Vec2(target.x, NEUTRAL_ROW_Y), target);
    } else if (index == 3 || index == 4) {
        // Gears 3 and 4 share neutral's column, so there is no sideways leg to make.
        co_await MoveKnob(FROM_NEUTRAL_SLOT, target);
    } else {
        co_await MoveKnob(eng::Vec2(target.x, NEUTRAL_ROW_Y), target);
    }
    // A refused gear springs back to neutral; the sequence does not wait for it.
    if (!isRight) StartRoutine(SetGearUIPos(eng::Vec2(target.x, NEUTRAL_ROW_Y), SlotPosition(0)));
    SetGearLabel(index, isRight);
    co_await eng::Wait::NextFrame();
    curIndex = index;
}

eng::Routine GearGradePanel::MoveKnob(eng::Vec2 pos1, eng::Vec2 pos2) {
    StartRoutine(SetGearUIPos(pos1, pos2));
    // The move clears this flag when it begins and sets it when it ends. It must be cleared before
    // this test, or a true left by the previous move would end the wait at once.
    co_await eng::Wait::Until([this] { return uiMoveComplete; });
}

eng::Routine GearGradePanel::SetGearUIPos(eng::Vec2 pos1, eng::Vec2 pos2) {
    uiMoveComplete = false;
    const eng::Vec2 start = KnobPosition();
    float t = 0.0f;
    // (0, 0) serves as a marker here, not a place: the first leg is skipped and the second starts
    // from the neutral slot.
    if (pos1 == FROM_NEUTRAL_SLOT) {
        pos1 = SlotPosition(0);
    } else {
        while (t <= 1.0f) {
            t += LEVER_RATE * eng::Time::FrameDeltaTime();
            // Blends from the fixed start, so the leg's duration does not depend on its length. At
            // 60 frames per second t runs 0.27, 0.53, 0.8, 1.07; the cap puts the last step
            // exactly on pos1.
            if (gear) gear->SetAnchoredPosition(glm::mix(start, pos1, std::min(t, 1.0f)));
            co_await eng::Wait::EndOfFrame();
        }
    }
    // Starting above 0 shortens this leg, and its first drawn point is already more than a fifth
    // of the way to pos2.
    t = SECOND_LEG_START;
    do {
        t += LEVER_RATE * eng::Time::FrameDeltaTime();
        if (gear) gear->SetAnchoredPosition(glm::mix(pos1, pos2, std::min(t, 1.0f)));
        co_await eng::Wait::EndOfFrame();
    } while (t <= 1.0f);
    co_await eng::Wait::NextFrame();
    uiMoveComplete = true;
}

void GearGradePanel::SetGearLabel(int index, bool isRight) {
    eng::Text* label = gear ? gear->GetComponentInChildren<eng::Text>(true) : nullptr;
    if (label) label->text = index != 0 && isRight ? std::to_string(index) : "N";
}

// ---- the guide ----------------------------------------------------------------------------

// The car's top gear has no slot after it, so from there the guide points at nothing.
void GearGradePanel::ShowGuide() {
    const int target = guideIndex + 1;
    if (!guide || target < 0 || target >= SLOT_COUNT) return;
    // With five gears, guideIndex 5 gives target 6, which is a valid slot index but not a gear of
    // this car, so the guide is hidden.
    if (target > Reach::GradeCount()) {
        HideGuide();
        return;
    }
    guide->Owner().SetActive(true);
    if (auto* rect = guide->GetComponent<eng::RectTransform>())
        rect->SetAnchoredPosition(SlotPosition(target) + GUIDE_OFFSET);
}

void GearGradePanel::HideGuide() {
    if (guide) guide->Owner().SetActive(false);
}

void GearGradePanel::GuideRule(float value) {
    const PlayerMove* move = Reach::GearModel();
    if (!move || move->carCurGrade == CarCurGrade::Grade_0) return;
    const CarRankData* bands = G::dc.GearBands(static_cast<int>(move->carCurGrade));
    if (!bands) return;
    // With a minimum of 80, a speed of 80 shows the guide and 79 hides it. Once guideIndex is 6,
    // higher speeds leave it as it is.
    if (guideIndex <= LAST_GUIDED_INDEX && value >= bands->minRightSwitchSpeed)
        ShowGuide();
    else if (value <= bands->minRightSwitchSpeed)
        HideGuide();
}
