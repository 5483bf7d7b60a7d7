/*
 * Shifts gears at chosen speeds and checks the outcome in the panel, the movement model, the
 * popups and the trace events. A shift is first accepted or refused by the new gear's minSpeed,
 * and an accepted one is then rated against the bands of the gear being left. The lever tests
 * record the knob in every frame and compare its trail with the waypoints of the gate. The guide
 * tests move the speed across the window's start and watch when the hint for the next slot
 * appears.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hud/PlayWorld.h"

namespace hudtest {
namespace {

using Popups = std::vector<std::string>;

// One shift with its expected outcome. An empty popups list means that nothing may pop up, which
// goes with a rating of none.
struct ShiftCase {
    const char* what;
    int from;  // engaged before the shift
    int to;
    float speed;
    Popups popups;
    int charges;
    const char* rating;  // as the shift's trace event gives it
};

// Gear 2's bands: minSpeed 20, window [80, 90]; gear 3 accepts from 55 km/h.
TEST(GearShift, RatesAgainstTheGearBeingLeft) {
    // Both ends of the window count as perfect, and only perfect earns a charge. Acceptance goes
    // first: 54.99 lies inside gear 2's range and would rate good, but gear 3 needs 55, so the
    // shift is refused and gets no rating. Shifts into or out of neutral are never rated, even at
    // 85, inside the window.
    const ShiftCase cases[] = {
        {"start of the window", 2, 3, 80.0f, {"popup_perfect"}, 1, "perfect"},
        {"end of the window", 2, 3, 90.0f, {"popup_perfect"}, 1, "perfect"},
        {"just above the window", 2, 3, 90.01f, {"popup_late"}, 0, "late"},
        {"early, inside the range", 2, 3, 70.0f, {"popup_good"}, 0, "good"},
        {"exactly the left gear's minSpeed", 2, 1, 20.0f, {"popup_good"}, 0, "good"},
        {"below the left gear's minSpeed", 2, 1, 19.99f, {}, 0, "none"},
        {"downshift inside the window", 2, 1, 85.0f, {"popup_perfect"}, 1, "perfect"},
        {"refused: too slow for the new gear", 2, 3, 54.99f, {"popup_stopped"}, 0, "none"},
        {"exactly the new gear's minSpeed", 2, 3, 55.0f, {"popup_good"}, 0, "good"},
        {"into neutral", 2, 0, 85.0f, {}, 0, "none"},
        {"out of neutral", 0, 1, 50.0f, {}, 0, "none"},
        {"the engaged gear again, in its window", 2, 2, 85.0f, {"popup_perfect"}, 1, "perfect"},
    };
    for (const ShiftCase& c : cases) {
        // A new world for each case keeps popups and charges of earlier shifts out of the counts.
        HudWorld world(6, Pieces::GearPanel);
        world.gears->ShowPanel();
        world.Engage(c.from);
        world.Shift(c.to, c.speed);
        EXPECT_EQ(world.Popups(), c.popups) << c.what;
        EXPECT_EQ(world.move->nitrogenNum, c.charges) << c.what;
        EXPECT_EQ(world.gears->nitogenNumText->text, c.charges ? "1" : "0") << c.what;
        const auto shifts = world.trace.Of("shift");
        ASSERT_FALSE(shifts.empty()) << c.what;
        // The last event belongs to the shift under test, whatever was traced while the first gear
        // was engaged. The rating is the last field of that event, so a field added after it would
        // break this check.
        EXPECT_EQ(shifts.back().back(), (std::pair<std::string, eng::TraceValue>{"rating", eng::TraceText(c.rating)}))
            << c.what;
    }
}

TEST(GearShift, ARefusedShiftFallsBackToNeutral) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Shift(1, 0.0f, 30);
    ASSERT_EQ(world.KnobLabel(), "1");
    world.Shift(3, 20.0f);  // gear 3 needs 55 km/h
    EXPECT_EQ(world.Popups(), Popups{"popup_stopped"}) << "one refused popup, no rating";
    world.Frames(60);
    EXPECT_EQ(world.move->carCurGrade, CarCurGrade::Grade_0);
    EXPECT_EQ(world.KnobLabel(), "N");
    EXPECT_EQ(world.gears->guideIndex, 0);
    EXPECT_EQ(world.Knob(), world.Slot(0)) << "the knob sprang back to neutral";
    // The knob stands in neutral, yet the slot index keeps the refused gear. Code that plans the
    // next path must not assume that the two agree.
    EXPECT_EQ(world.gears->curIndex, 3) << "the next path starts from the refused slot";
    EXPECT_EQ(world.gears->carLastGrade, CarCurGrade::Grade_1);
    const auto shifts = world.trace.Of("shift");
    ASSERT_EQ(shifts.size(), 2u);
    // The whole field list is compared, so the names, their order and the value types of a shift
    // event are all fixed here.
    EXPECT_EQ(shifts[1], (eng::TraceFields{{"gear", eng::TraceInt(3)},
                                           {"accepted", eng::TraceBool(false)},
                                           {"speed", eng::TraceNumber(20.0)},
                                           {"rating", eng::TraceText("none")}}));
    EXPECT_EQ(world.trace.Of("popup").size(), 1u);
}

TEST(GearShift, NeutralIsAcceptedWithoutPopupAndKeepsTheLastForwardGear) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Shift(1, 0.0f, 30);
    world.Shift(2, 50.0f, 30);
    world.Shift(0, 60.0f, 30);
    EXPECT_EQ(world.move->carCurGrade, CarCurGrade::Grade_0);
    EXPECT_EQ(world.KnobLabel(), "N");
    // Neutral does not count as a forward gear, so the last one stays 2.
    EXPECT_EQ(world.gears->carLastGrade, CarCurGrade::Grade_2);
    EXPECT_EQ(world.gears->guideIndex, 0);
}

TEST(GearShift, NitroChargesStopAtTheCarsGearCount) {
    HudWorld world(4);
    world.gears->ShowPanel();
    world.Engage(1);
    // Each click picks the engaged gear again inside its window and earns a charge until the count
    // reaches the car's four gears. Clicks 5 and 6 must leave both the count and its text at 4.
    for (int click = 1; click <= 6; ++click) {
        world.Shift(1, 50.0f, 1);
        EXPECT_EQ(world.move->nitrogenNum, std::min(click, 4)) << "click " << click;
        EXPECT_EQ(world.gears->nitogenNumText->text, std::to_string(std::min(click, 4)));
        world.Seconds(1.5);
    }
}

TEST(GearShift, EachSlotControlShiftsIntoItsGear) {
    HudWorld world;
    world.gears->ShowPanel();
    world.Frame();
    // The order includes neutral between two gears, so slot 0 is tested as a control like the
    // others.
    for (int gear : {1, 3, 0, 2}) {
        world.move->speed = 300.0f;  // every gear accepts
        world.Press("gear" + std::to_string(gear));
        EXPECT_EQ(static_cast<int>(world.move->carCurGrade), gear);
    }
}

TEST(GearShift, SlotsBeyondTheCarsGearsAreHidden) {
    HudWorld world(4);
    // Called without showing the panel, so this call alone has to hide the slots. With four gears,
    // slot 0 for neutral and slots 1 to 4 stay, while 5 and 6 go.
    world.gears->GetGradeImages();
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_EQ(world.gears->gradeImages[slot]->Owner().ActiveSelf(), slot <= 4) << "slot " << slot;
}

// ---- the lever -------------------------------------------------------------------------

// Where the knob is after each frame, from the click until it has settled.
std::vector<eng::Vec2> Trail(HudWorld& world, int gear, float speed) {
    // The position before the click is stored first, so the trail includes its starting waypoint.
    // Inside the loop each position is stored before its frame runs, so the knob must have settled
    // within 39 frames.
    std::vector<eng::Vec2> trail{world.Knob()};
    world.move->speed = speed;
    world.gears->GearClick(gear);
    for (int frame = 0; frame < 40; ++frame) {
        trail.push_back(world.Knob());
        world.Frame();
    }
    return trail;
}

bool OnSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    // Splits p into its distance along the segment, from the dot product, and its distance from
    // the line, from the cross product. For a segment from (0, 0) to (10, 0), the point (4, 0.005)
    // gives 4 along and 0.005 across, which is within the tolerance of 0.01.
    const eng::Vec2 ab = b - a;
    const float length = glm::length(ab);
    // A segment without length has no direction to divide by, so only the distance to its one
    // point counts.
    if (length < 1e-3f) return glm::distance(p, a) < 1e-2f;
    const float along = glm::dot(p - a, ab) / length;
    const float across = std::abs(ab.x * (p - a).y - ab.y * (p - a).x) / length;
    return across < 1e-2f && along > -1e-2f && along < length + 1e-2f;
}

// The knob keeps to the waypoints' polyline in order, touching every waypoint.
void ExpectPath(const std::vector<eng::Vec2>& trail, const std::vector<eng::Vec2>& waypoints, const char* what) {
    // The segment index only moves forward, so a knob that jumps back to an earlier part of the
    // path fails. It cannot show on its own that a slot was entered, because a way out and back
    // over one column fits the same segment. The reached count covers that: each waypoint must be
    // seen, in order, in some frame.
    size_t segment = 0;
    size_t reached = 0;
    for (const eng::Vec2& p : trail) {
        while (segment + 1 < waypoints.size() && !OnSegment(p, waypoints[segment], waypoints[segment + 1])) ++segment;
        ASSERT_TRUE(segment + 1 < waypoints.size()) << what << ": knob left the gate at " << p.x << ", " << p.y;
        while (reached < waypoints.size() && glm::distance(p, waypoints[reached]) < 1e-2f) ++reached;
    }
    EXPECT_EQ(reached, waypoints.size()) << what << ": not every waypoint was reached in order";
    EXPECT_EQ(trail.back(), waypoints.back()) << what;
}

// The lever's first path is planned from neutral, so the knob stands there, reading N; gear
// 1 is only where the needle takes its bands from and where the first guide points.
TEST(GearLever, StartsInNeutralReadingN) {
    HudWorld world;
    world.Press("start");
    // The first guide appears half a second in, so after 0.6 seconds its position can be checked
    // too.
    world.Seconds(0.6);
    EXPECT_EQ(world.Knob(), world.Slot(0));
    EXPECT_EQ(world.KnobLabel(), "N");
    EXPECT_EQ(world.gears->curIndex, 0);
    EXPECT_EQ(world.move->carCurGrade, CarCurGrade::Grade_0);
    EXPECT_EQ(world.gears->carLastGrade, CarCurGrade::Grade_1);
    EXPECT_EQ(world.gears->guide->GetComponent<eng::RectTransform>()->AnchoredPosition(),
              world.Slot(1) + eng::Vec2(40.0f, -40.0f));
}

TEST(GearLever, FollowsTheGate) {
    HudWorld world;
    world.gears->ShowPanel();
    // The height of the neutral row, where the knob crosses from one column to another.
    const float row = -134.0f;
    auto onRow = [&](int slot) { return eng::Vec2(world.Slot(slot).x, row); };

    // Each trail starts where the one before it ended, so these shifts form one sequence and
    // cannot be reordered.
    ExpectPath(Trail(world, 1, 0.0f), {world.Slot(0), onRow(1), world.Slot(1)},
               "neutral to 1: along the neutral row, then into the slot");
    EXPECT_EQ(world.KnobLabel(), "1");
    ExpectPath(Trail(world, 2, 50.0f), {world.Slot(1), onRow(1), world.Slot(2)}, "1 to 2: down its column");
    ExpectPath(Trail(world, 3, 90.0f), {world.Slot(2), onRow(2), world.Slot(0), world.Slot(3)},
               "2 to 3: out of the column, across to neutral, straight up");
    EXPECT_EQ(world.KnobLabel(), "3");
    // Only moves the lever back to neutral, the starting point of the next check; its own trail is
    // not compared.
    Trail(world, 0, 100.0f);
    ExpectPath(Trail(world, 4, 120.0f), {world.Slot(0), world.Slot(4)}, "neutral to 4: one straight leg");
}

TEST(GearLever, NeutralToThreeIsOneStraightLeg) {
    HudWorld world;
    world.gears->ShowPanel();
    const std::vector<eng::Vec2> trail = Trail(world, 3, 80.0f);
    ExpectPath(trail, {world.Slot(0), world.Slot(3)}, "neutral to 3");
    // Slot 3 lies straight above neutral, so x must not change at all. This is stricter than the
    // tolerance in ExpectPath.
    for (const eng::Vec2& p : trail) EXPECT_FLOAT_EQ(p.x, world.Slot(0).x);
}

TEST(GearLever, ARefusedGearSpringsBackAlongItsColumn) {
    HudWorld world;
    world.gears->ShowPanel();
    const eng::Vec2 below2(world.Slot(2).x, -134.0f);
    // At 0 km/h gear 2 is refused, as it needs 20. The knob still travels all the way into the
    // slot before it returns, so the waypoints read the same in both directions.
    ExpectPath(Trail(world, 2, 0.0f), {world.Slot(0), below2, world.Slot(2), below2, world.Slot(0)},
               "refused 2: into the slot and back to neutral");
    EXPECT_EQ(world.KnobLabel(), "N");
}

// ---- the guide ---------------------------------------------------------------------------

TEST(GearGuide, PointsAtTheNextSlotOnceTheWindowIsReached) {
    HudWorld world;
    world.gears->ShowPanel();
    const eng::GameObject& guide = world.gears->guide->Owner();
    auto guidePosition = [&] { return guide.GetComponent<eng::RectTransform>()->AnchoredPosition(); };
    world.Seconds(0.55);
    ASSERT_TRUE(guide.ActiveSelf()) << "first guide half a second in";
    EXPECT_EQ(guidePosition(), world.Slot(1) + eng::Vec2(40.0f, -40.0f));

    world.Shift(1, 0.0f, 30);
    EXPECT_FALSE(guide.ActiveSelf()) << "an accepted shift hides it";
    world.gears->SetSpeedText(44.9f, 44.9f);
    EXPECT_FALSE(guide.ActiveSelf());
    world.gears->SetSpeedText(45.0f, 45.0f);
    EXPECT_TRUE(guide.ActiveSelf()) << "gear 1's window starts at 45";
    EXPECT_EQ(guidePosition(), world.Slot(2) + eng::Vec2(40.0f, -40.0f));
    // In gear the guide follows the speed both ways: dropping below the window's start hides it
    // again.
    world.gears->SetSpeedText(40.0f, 40.0f);
    EXPECT_FALSE(guide.ActiveSelf());

    world.gears->SetSpeedText(50.0f, 50.0f);
    // Gear 3 needs 55 km/h, so 50 is refused and the car ends up in neutral.
    world.Shift(3, 50.0f, 30);
    ASSERT_EQ(world.move->carCurGrade, CarCurGrade::Grade_0);
    EXPECT_TRUE(guide.ActiveSelf()) << "a refused shift leaves the guide as it was";
    world.gears->SetSpeedText(0.0f, 0.0f);
    EXPECT_TRUE(guide.ActiveSelf()) << "in neutral the guide keeps its state";
    // The guide still points at slot 2, although the refused shift went for slot 3.
    EXPECT_EQ(guidePosition(), world.Slot(2) + eng::Vec2(40.0f, -40.0f));
}

// The guide is offered while the last picked slot is at most 5: in fifth gear it points at the
// sixth slot once gear 5's window (from 185 km/h) is reached; from sixth gear it never shows.
TEST(GearGuide, OfferedUpToFifthGearAndNeverFromSixth) {
    {
        HudWorld world;
        world.gears->ShowPanel();
        world.Engage(4);
        world.Shift(5, 170.0f, 30);
        // One km/h below the window's start the guide must stay hidden, which fixes the threshold
        // at exactly 185.
        world.gears->SetSpeedText(184.0f, 184.0f);
        EXPECT_FALSE(world.gears->guide->Owner().ActiveSelf());
        world.gears->SetSpeedText(185.0f, 185.0f);
        EXPECT_TRUE(world.gears->guide->Owner().ActiveSelf());
        EXPECT_EQ(world.gears->guide->GetComponent<eng::RectTransform>()->AnchoredPosition(),
                  world.Slot(6) + eng::Vec2(40.0f, -40.0f));
    }
    HudWorld world;
    world.gears->ShowPanel();
    world.Engage(5);
    world.Shift(6, 240.0f, 30);
    for (float speed : {235.0f, 245.0f, 250.0f}) {
        world.gears->SetSpeedText(speed, speed);
        EXPECT_FALSE(world.gears->guide->Owner().ActiveSelf()) << speed;
    }
}

// A car's top gear has no slot after it: a 3-gear car in gear 3 would point at an empty rail.
TEST(GearGuide, ShowsNothingInTheCarsTopGear) {
    for (int top : {3, 4, 5, 6}) {
        HudWorld world(top);
        world.gears->ShowPanel();
        // Lets the guide that comes up half a second after the start pass first, so it cannot
        // appear in the middle of the later checks.
        world.Seconds(0.55);
        world.Engage(top - 1);
        const float window = HudWorld::Bands(top - 1).minRightSwitchSpeed;
        world.gears->SetSpeedText(window, window);
        // Without this the later checks would prove little, since a guide that never appears would
        // pass them as well.
        ASSERT_TRUE(world.gears->guide->Owner().ActiveSelf()) << top << " gears: the guide points at the top gear";
        world.Shift(top, window, 30);
        ASSERT_EQ(static_cast<int>(world.move->carCurGrade), top);
        const CarRankData& bands = HudWorld::Bands(top);
        // The first of these is the speed at which the guide appears in a lower gear, so the top
        // gear is tested exactly where a missing limit would show.
        for (float speed : {bands.minRightSwitchSpeed, bands.maxRightSwitchSpeed, bands.maxSpeed}) {
            world.gears->SetSpeedText(speed, speed);
            world.Frame();
            EXPECT_FALSE(world.gears->guide->Owner().ActiveSelf()) << top << " gears, " << speed << " km/h";
        }
    }
}

}  // namespace
}  // namespace hudtest
