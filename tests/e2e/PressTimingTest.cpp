// Shifts go in as the finger lands on a gear slot and are judged by the car's speed at that
// moment, not at the frame that handles the press: whole races through the real scenes, with
// scripted presses between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "car/PlayerMove.h"
#include "flow/Names.h"
#include "flow/Reach.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScenes.h"

namespace {

struct Sample {
    double at;
    float speed;
};

// The gear model's speed at every physics step, read just after the model measured it.
struct SpeedProbe : eng::Component {
    std::vector<Sample> samples;
    void FixedUpdate() override {
        if (const PlayerMove* move = Reach::GearModel()) samples.push_back({eng::Time::PhysicsTime(), move->speed});
    }
};

struct Shift {
    double t;
    int gear;
    bool accepted;
    double speed;
    std::string rating;
};

// The game from its start scene at a given frame rate, with scripted presses only; a speed
// probe joins the play scene.
class ScriptedRace {
public:
    explicit ScriptedRace(int fps) : frame_(1.0 / fps) {
        eng::Trace::SetListener([this](const std::string& kind, const eng::TraceFields& fields) {
            if (kind == "shift") shifts.push_back(ShiftOf(fields));
        });
        app::RunConfig config;
        config.dataDir = (folder_.Path() / "data").string();
        services_ = app::BuildEngineServices(engine_, config);
        scenes::RegisterGameScenes(engine_);
        engine_.LoadSceneNow(scenes::START_SCENE);
    }
    ~ScriptedRace() { eng::Trace::SetListener(nullptr); }
    ScriptedRace(const ScriptedRace&) = delete;
    ScriptedRace& operator=(const ScriptedRace&) = delete;

    eng::ScriptedInputSource& Script() const { return *services_.script; }
    double Now() { return engine_.Clock().time; }
    void Until(double t) {
        while (Now() + 1e-9 < t) {
            engine_.Frame(frame_);
            JoinProbe();
        }
    }
    const std::vector<Sample>& Samples() const { return probe_->samples; }
    // The speed the probe saw at `at`, between the two steps around it.
    float SpeedAt(double at) const {
        const std::vector<Sample>& s = Samples();
        for (size_t i = 1; i < s.size(); ++i)
            if (s[i - 1].at <= at && at <= s[i].at)
                return s[i - 1].speed +
                       (s[i].speed - s[i - 1].speed) * static_cast<float>((at - s[i - 1].at) / (s[i].at - s[i - 1].at));
        return NAN;
    }

    std::vector<Shift> shifts;

private:
    static Shift ShiftOf(const eng::TraceFields& fields) {
        Shift shift{eng::Time::Now(), 0, false, 0.0, ""};
        for (const auto& [name, value] : fields) {
            if (name == "gear") shift.gear = static_cast<int>(std::get<int64_t>(value));
            if (name == "accepted") shift.accepted = std::get<bool>(value);
            if (name == "speed") shift.speed = std::get<double>(value);
            if (name == "rating") shift.rating = std::get<std::string>(value);
        }
        return shift;
    }
    void JoinProbe() {
        if (probe_ || eng::SceneManager::ActiveSceneName() != Scenes::PLAY_SCENE) return;
        probe_ = engine_.ActiveScene().CreateObject("SpeedProbe")->AddComponent<SpeedProbe>();
    }

    double frame_;
    StoreTempFolder folder_;
    app::GameProcess process_{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine_;
    app::GameServices services_;
    eng::Ref<SpeedProbe> probe_;
};

// Level 1's three-gear car: start, gear 1 at the lights, then gears 2 and 3 well inside the
// windows of the gears they leave. The presses fall between frames at every rate tried.
constexpr double START_AT = 0.8;  // past the start button's guard after the scene load, at 10 fps too
constexpr double GEAR1_AT = 1.3;
constexpr double GEAR2_AT = 6.413;
constexpr double GEAR3_AT = 8.687;

void ScriptTheStrip(ScriptedRace& race) {
    race.Script().PressControl(START_AT, "start");
    race.Script().PressControl(GEAR1_AT, "gear1");
    race.Script().PressControl(GEAR2_AT, "gear2");
    race.Script().PressControl(GEAR3_AT, "gear3");
}

const Shift* ShiftInto(const ScriptedRace& race, int gear) {
    for (const Shift& s : race.shifts)
        if (s.gear == gear) return &s;
    return nullptr;
}

// At 10 frames a second a frame runs five physics steps: the press at 6.413 s is handled by the
// frame at 6.5 s and rated with the speed of 6.413 s, between the steps of 6.40 and 6.42 s.
TEST(PressTiming, APressBetweenFramesIsRatedWithTheSpeedOfItsMoment) {
    ScriptedRace race(10);
    ScriptTheStrip(race);
    race.Until(GEAR2_AT + 0.2);
    const Shift* shift = ShiftInto(race, 2);
    ASSERT_NE(shift, nullptr);
    ASSERT_TRUE(shift->accepted);
    EXPECT_NEAR(shift->t, 6.5, 1e-6);
    const float atThePress = race.SpeedAt(GEAR2_AT);
    ASSERT_FALSE(std::isnan(atThePress));
    EXPECT_NEAR(shift->speed, atThePress, 1e-3);
    EXPECT_GT(std::fabs(shift->speed - race.SpeedAt(6.48)), 1.0) << "not the speed of the frame that handled it";
}

// The same presses at 30, 60 and 144 frames a second: each shift is rated alike, at nearly the
// same speed (the start, which acts on its release, comes a frame later at the lower rates).
TEST(PressTiming, TheSameRaceRatesEachShiftTheSameAtAnyFrameRate) {
    std::map<int, std::vector<Shift>> byRate;
    for (int fps : {30, 60, 144}) {
        ScriptedRace race(fps);
        ScriptTheStrip(race);
        race.Until(GEAR3_AT + 0.5);
        byRate[fps] = race.shifts;
    }
    const std::vector<Shift>& reference = byRate[60];
    ASSERT_EQ(reference.size(), 3u);
    EXPECT_EQ(reference[1].rating, "perfect");
    EXPECT_EQ(reference[2].rating, "perfect");
    for (int fps : {30, 144}) {
        ASSERT_EQ(byRate[fps].size(), reference.size()) << fps << " fps";
        for (size_t i = 0; i < reference.size(); ++i) {
            EXPECT_EQ(byRate[fps][i].gear, reference[i].gear) << fps << " fps";
            EXPECT_EQ(byRate[fps][i].rating, reference[i].rating) << fps << " fps, gear " << reference[i].gear;
            EXPECT_NEAR(byRate[fps][i].speed, reference[i].speed, 0.5) << fps << " fps, gear " << reference[i].gear;
        }
    }
}

// A finger that lands on gear 1 and stays half a second shifts as it lands.
TEST(PressTiming, APressHeldHalfASecondShiftsAtThePress) {
    ScriptedRace race(60);
    race.Script().PressControl(START_AT, "start");
    race.Until(GEAR1_AT - 0.1);
    const auto slot = eng::Canvas::FindControlOnAny("gear1");
    ASSERT_TRUE(slot);
    race.Script().Hold(GEAR1_AT, slot->screenPoint, 0.5);
    race.Until(GEAR1_AT + 0.1);
    const Shift* shift = ShiftInto(race, 1);
    ASSERT_NE(shift, nullptr);
    EXPECT_LE(shift->t, GEAR1_AT + 1.0 / 60.0 + 1e-6);
}

}  // namespace
