// The timeslip of whole races through the real scenes, against what the test measures itself
// from the car's positions and speeds at every physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/TimeslipMeter.h"
#include "e2e/StripRace.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Text.h"

namespace {

using e2e::StripRace;
using e2e::TracedEvent;

constexpr double STEP = 0.02;  // s, one physics step

// Watches the car from green: its way from the line and its speed after each physics step of
// the strip, and the steps to the ramp and to the end of the run-out.
class CarProbe : public eng::Component {
public:
    struct State {
        double metres;
        double kmh;
    };
    std::vector<State> strip;  // one per step from green, the first at green
    int rampStep = -1;
    int endStep = -1;
    int blownStep = -1;

    // Counting begins at the first physics step that finds the phase at Play, and that step is
    // number 0. From then on every step counts, whatever the phase, so the later marks stay on the
    // same clock as the strip.
    void FixedUpdate() override {
        const GameManager* game = GameManager::instance.get();
        if (!game || (!going_ && game->gp != GamePhase::Play)) return;
        const auto* body = GetComponent<eng::RigidBody>();
        const auto* car = GetComponent<Player>();
        if (!going_) lineZ_ = Owner().Position().z;
        going_ = true;
        // A path on the follower marks the ramp. This is tested before the push below, so the ramp
        // step adds no state: with rampStep 300, `strip` holds steps 0 to 299 and its last entry
        // is the step just before the ramp.
        if (rampStep < 0 && car->pathFollower->pathCreator) rampStep = steps_;
        if (endStep < 0 && game->gp == GamePhase::GameOver) endStep = steps_;
        // Zero force counts as the blow-up only while the car is still on the strip; once the ramp
        // is reached it no longer sets this mark.
        if (blownStep < 0 && rampStep < 0 && game->playerMove->force == 0.0f) blownStep = steps_;
        // Distance is travel along z from where the car stood at green, so the first entry has 0
        // metres. The factor 3.6 turns m/s into km/h.
        if (rampStep < 0) strip.push_back({Owner().Position().z - lineZ_, glm::length(body->Velocity()) * 3.6});
        ++steps_;
    }

    // Seconds from green of the first step at which `value` of the state reached `at`.
    template <class Field>
    double FirstReached(Field field, double at) const {
        // The index is the step number, so a match at entry 125 is 2.5 s. The true crossing may
        // lie up to one step earlier, and -1 means the strip never got there.
        for (size_t i = 0; i < strip.size(); ++i)
            if (strip[i].*field >= at) return static_cast<double>(i) * STEP;
        return -1.0;
    }

private:
    bool going_ = false;
    double lineZ_ = 0.0;
    int steps_ = 0;
};

// Attaches the probe as soon as the car exists, which has to be before green, or the probe's step
// 0 would come late and shift every time it measures. The component belongs to the car's object,
// so the reference is good only while that object lives.
CarProbe& ProbeTheCar(StripRace& race) {
    EXPECT_TRUE(race.RunUntil([&] { return race.Car() != nullptr; }, 1.0));
    return *race.Car()->Owner().AddComponent<CarProbe>();
}

// A missing element yields a text such as "<no RaceTime>", so the comparison fails with the
// element's name in its message instead of crashing.
std::string CardText(const std::string& element) {
    const eng::GameObject* object = eng::Engine::Current().Find(element);
    const auto* text = object ? object->GetComponent<eng::Text>() : nullptr;
    return text ? text->text : "<no " + element + ">";
}

// The pointer leads into `fields` and lasts no longer than they do. Null means the event lacks the
// field, which the blown-engine test relies on.
const eng::TraceValue* Field(const eng::TraceFields& fields, const std::string& name) {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

// Unlike TracedEvent::Number, a missing number fails the test here. The NAN it returns also fails
// any equality or nearness check made with it.
double Number(const eng::TraceFields& fields, const std::string& name) {
    const eng::TraceValue* value = Field(fields, name);
    if (const auto* d = value ? std::get_if<double>(value) : nullptr) return *d;
    if (const auto* i = value ? std::get_if<int64_t>(value) : nullptr) return static_cast<double>(*i);
    ADD_FAILURE() << "no number " << name;
    return NAN;
}

const eng::TraceList& List(const eng::TraceFields& fields, const std::string& name) {
    // Static, so the reference returned for a missing list stays valid after the call.
    static const eng::TraceList none;
    const eng::TraceValue* value = Field(fields, name);
    const auto* list = value ? std::get_if<eng::TraceList>(value) : nullptr;
    if (!list) ADD_FAILURE() << "no list " << name;
    return list ? *list : none;
}

std::string Text(const eng::TraceFields& fields, const std::string& name) {
    const eng::TraceValue* value = Field(fields, name);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : "";
}

// Level 1's three gears: 1 at the lights, 2 inside its window, 3 well over gear 2's, the
// charge fired on the stunt track, and NEXT on the victory panel.
constexpr const char* SCRIPT = R"(0.5 start
1.4 gear1
6.1 gear2
9.6 gear3
15.0 nitro
33.0 next
)";

}  // namespace

TEST(TimeslipRace, FiguresAreThoseOfTheCarsOwnStepsWithinOneStep) {
    StripRace race("", 1, SCRIPT);
    CarProbe& probe = ProbeTheCar(race);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("timeslip").empty(); }, 45.0));
    // Copied, because Events returns a temporary vector that is gone at the end of this statement.
    const eng::TraceFields slip = race.Events("timeslip").front().fields;
    ASSERT_GT(probe.rampStep, 0);
    ASSERT_GT(probe.endStep, probe.rampStep);

    EXPECT_NEAR(Number(slip, "zero_to_100"), probe.FirstReached(&CarProbe::State::kmh, 100.0), STEP);
    const eng::TraceList& splits = List(slip, "splits");
    ASSERT_EQ(splits.size(), 2u) << "a three-gear car's strip ends before 1/8 mile";
    // 60 ft and 330 ft in metres, at 0.3048 m to the foot.
    const double marks[] = {18.288, 100.584};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(Number(splits[i].fields, "t"), probe.FirstReached(&CarProbe::State::metres, marks[i]), STEP) << i;
        // The split's time in steps, rounded up below to the first step at or after it: 2.51 s is
        // 125.5 steps, so the speed is compared with entry 126.
        const double at = Number(splits[i].fields, "t") / STEP;
        EXPECT_NEAR(Number(splits[i].fields, "kmh"), probe.strip.at(static_cast<size_t>(std::ceil(at))).kmh, 2.0) << i;
    }
    EXPECT_NEAR(Number(slip, "strip"), probe.rampStep * STEP, STEP);
    // The last state before the ramp, since the probe stops recording there.
    EXPECT_NEAR(Number(slip, "trap_kmh"), probe.strip.back().kmh, 2.0);
    EXPECT_NEAR(Number(slip, "race"), probe.endStep * STEP, STEP);
    EXPECT_EQ(Number(slip, "jump_path"), race.Car()->pathNum);
    EXPECT_EQ(Number(slip, "nitro_earned"), 1);
    EXPECT_EQ(Number(slip, "nitro_fired"), 1);
}

// Checks the slip's shifts against two sources: the traced shift events for gear and speed, and
// the probe's own steps for how late the last one came.
TEST(TimeslipRace, EachShiftIsTheOneTheGearPanelRatedAndItsOffsetTheCarsOwn) {
    StripRace race("", 1, SCRIPT);
    CarProbe& probe = ProbeTheCar(race);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("timeslip").empty(); }, 45.0));
    const eng::TraceFields slip = race.Events("timeslip").front().fields;
    const eng::TraceList& shifts = List(slip, "shifts");
    const std::vector<TracedEvent> rated = race.Events("shift");
    // Stops the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(shifts.size(), rated.size());
    for (size_t i = 0; i < shifts.size(); ++i) {
        EXPECT_EQ(Number(shifts[i].fields, "gear"), rated[i].Number("gear")) << i;
        EXPECT_NEAR(Number(shifts[i].fields, "kmh"), rated[i].Number("speed"), 0.01) << i;
    }
    ASSERT_EQ(shifts.size(), 3u);
    EXPECT_EQ(Text(shifts[1].fields, "rating"), "perfect");
    // A shift inside its window has no offset.
    EXPECT_EQ(Number(shifts[1].fields, "ms"), 0);
    // The late shift: how long before it the car's speed passed gear 2's upper edge.
    const eng::TraceFields& late = shifts[2].fields;
    EXPECT_EQ(Text(late, "rating"), "late");
    // If the speed passes the upper edge at 7.40 s and the shift comes at 8.20 s, the offset is
    // 800 ms, give or take one 20 ms step. Had the edge never been passed, the -1 returned here
    // would make the expected offset more than a second too long and fail the check.
    const double passed = probe.FirstReached(&CarProbe::State::kmh, Number(late, "window_high"));
    EXPECT_NEAR(Number(late, "ms"), (Number(late, "t") - passed) * 1000.0, STEP * 1000.0);
    EXPECT_GT(Number(late, "ms"), 500.0) << "well over the window";
}

// NEW BEST holds only while the race's data folder has no earlier time to beat.
TEST(TimeslipRace, TheVictoryCardShowsTheRaceAsANewBest) {
    StripRace race("", 1, SCRIPT);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("timeslip").empty(); }, 45.0));
    const eng::TraceFields slip = race.Events("timeslip").front().fields;
    EXPECT_TRUE(eng::Engine::Current().Find("Timeslip")->ActiveInHierarchy());
    EXPECT_EQ(CardText("RaceCaption"), "RACE");
    char raceTime[32];
    // Builds the expected text from the traced figure, so card and trace must agree to the
    // millisecond: 12.3456 shows as "12.346 s".
    std::snprintf(raceTime, sizeof raceTime, "%.3f s", Number(slip, "race"));
    EXPECT_EQ(CardText("RaceTime"), raceTime);
    EXPECT_EQ(CardText("RaceBest"), "NEW BEST");
    EXPECT_EQ(CardText("RampBest"), "NEW BEST");
    EXPECT_EQ(CardText("Mark1Time").back(), 's') << "the strip reaches 330 ft";
    EXPECT_EQ(CardText("Mark2Time"), "-") << "but not 1/8 mile";
    EXPECT_EQ(CardText("Mark2Speed"), "");
    EXPECT_EQ(CardText("NitroCount"), "1 earned, 1 fired");
}

// With no gear script, the "hold" player ends the race on the strip. Figures never reached are
// left out of the event rather than sent as zero, so they are checked through Field, as Number
// would fail the test on them.
TEST(TimeslipRace, ABlownEngineIsTimedToTheBlowUpAndItsCardSaysSo) {
    StripRace race("hold", 1);
    CarProbe& probe = ProbeTheCar(race);
    ASSERT_TRUE(race.RunUntil([&] { return !race.Events("timeslip").empty(); }, 30.0));
    const eng::TraceFields slip = race.Events("timeslip").front().fields;
    EXPECT_EQ(std::get<bool>(*Field(slip, "won")), false);
    // Above 0 means the probe saw a driving force at green and its loss later; -1 would mean no
    // loss was seen.
    ASSERT_GT(probe.blownStep, 0);
    EXPECT_NEAR(Number(slip, "blown"), probe.blownStep * STEP, STEP);
    EXPECT_EQ(Field(slip, "race"), nullptr);
    EXPECT_EQ(Field(slip, "strip"), nullptr) << "the ramp was never reached";
    EXPECT_EQ(std::get<bool>(*Field(slip, "new_best_race")), false);
    EXPECT_EQ(CardText("RaceCaption"), "BLOWN AT");
    EXPECT_EQ(CardText("RampTime"), "-");
    EXPECT_EQ(CardText("RaceBest"), "");
}
