/*
 * Plays the game headless through a virtual game controller, from its start scene to the next
 * level. The fixture builds the engine and its services, adds a controller source to the input and
 * plugs in the pad. Tests change the pad's buttons or axes and then run frames, since the game
 * reacts to the pad as frames pass. Results are read from the race view, the canvases, the
 * settings, the pad's rumble record and the trace events gathered by a listener.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SkipOrFail.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "app/RaceView.h"
#include "app/ShiftRules.h"
#include "data/GameData.h"
#include "e2e/VirtualPad.h"
#include "flow/G.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "platform/input/GameControllers.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "services/Haptics.h"

namespace {
using app::RaceStage;
using app::RaceView;

constexpr double FRAME = 1.0 / 60.0;
constexpr int POPUP_PERFECT = 2;
// At 60 frames a second this is about 42 frames.
constexpr double SETTLE_SECONDS = 0.7;

// The gear slots as the controller's buttons pick them.
SDL_GameControllerButton GearButton(int gear) {
    // Indexed by gear, so gear must be 0 to 6. Gear 1 is d-pad up, gear 3 is X and gear 6 is B.
    const SDL_GameControllerButton buttons[] = {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_X,
                                                SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_Y,
                                                SDL_CONTROLLER_BUTTON_B};
    return buttons[gear];
}

// The whole game headless from its start scene, played with nothing but a game controller.
class ControllerRace : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the services and the first scene exist, so events from loading are gathered
        // too. Kinds not named here are dropped.
        eng::Trace::SetListener([this](const std::string& kind, const eng::TraceFields& fields) {
            if (kind == "shift" || kind == "popup" || kind == "nitro" || kind == "scene" || kind == "result")
                trace.push_back({kind, fields});
        });
        app::RunConfig config;
        config.dataDir = (folder.Path() / "data").string();
        services = app::BuildEngineServices(engine, config);
        controllers = &services.input->EmplaceSource<eng::GameControllers>();
        // The subsystem is checked after the controller source is made and before the pad is,
        // because a virtual pad is of no use without it. A machine lacking either ends the test
        // here.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0)
            SKIP_OR_FAIL() << "no SDL controller subsystem: " << SDL_GetError();
        pad.emplace();
        if (!pad->Plugged()) SKIP_OR_FAIL() << "no virtual joystick: " << SDL_GetError();
        scenes::RegisterGameScenes(engine);
        engine.LoadSceneNow(scenes::START_SCENE);
        // START takes presses a moment after the play scene is in, as a finger's tap.
        Frames(static_cast<int>(SETTLE_SECONDS / FRAME));
    }
    void TearDown() override {
        // Runs even when SetUp() stopped early, in which case pad may be empty and reset() does
        // nothing. The listener holds a pointer to this fixture, so it must be removed before the
        // fixture is destroyed.
        pad.reset();
        eng::Trace::SetListener(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    // Down for one frame, up the next, as a thumb taps a button.
    void Tap(SDL_GameControllerButton button) {
        // A frame has to run while the button is down; setting and clearing it between two frames
        // could leave the press unnoticed. The second frame lets the release through, so the same
        // button can be tapped again.
        pad->SetButton(button, true);
        Frames(1);
        pad->SetButton(button, false);
        Frames(1);
    }
    template <class Condition>
    bool RunUntil(Condition condition, double seconds) {
        // The limit is game time, not wall time: 2.0 seconds is about 120 frames. The condition is
        // tested before each frame and once more after the last. Frames that the condition runs
        // itself, as DriveTheStrip() does through Tap(), are not counted.
        for (double t = 0.0; t < seconds; t += FRAME) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    std::vector<eng::TraceFields> Events(const std::string& kind) const {
        std::vector<eng::TraceFields> found;
        for (const auto& [k, fields] : trace)
            if (k == kind) found.push_back(fields);
        return found;
    }
    // Empty when there is no race view, and an empty optional never equals a stage, so tests can
    // compare the result directly.
    static std::optional<RaceStage> Stage() {
        const std::optional<RaceView> view = app::ReadRaceView();
        return view ? std::optional<RaceStage>(view->stage) : std::nullopt;
    }
    // Gives -1 when the field is missing or holds another type, so a wrong name fails a comparison
    // with a gear or popup index.
    static int64_t Int(const eng::TraceFields& fields, const std::string& name) {
        for (const auto& [field, value] : fields)
            if (field == name)
                if (const auto* i = std::get_if<int64_t>(&value)) return *i;
        return -1;
    }

    // Shifts up with the d-pad and the face buttons inside every gear's window.
    void DriveTheStrip() {
        // Ends when the car reaches the Perform stage. The result is not returned, so the caller
        // has to check the stage itself.
        RunUntil(
            [&] {
                const std::optional<RaceView> v = app::ReadRaceView();
                if (!v || v->stage == RaceStage::Perform) return v.has_value();
                // Nothing to do before the first gear is in or once the top gear is. The test puts
                // gear 1 in itself, during the lights.
                if (v->stage != RaceStage::Strip || v->gear == 0 || v->gear >= v->gearCount) return false;
                // The window depends on both gears. Leaving gear 2 takes the bands of 2 and 3 and,
                // once the speed fits, taps the button for gear 3.
                const CarRankData* leaving = v->table->GearBands(v->gear);
                const CarRankData* next = v->table->GearBands(v->gear + 1);
                if (leaving && next && app::shift_rules::InWindow(v->speed, *leaving, *next))
                    Tap(GearButton(v->gear + 1));
                // Tap() has run two frames, so the view read above is out of date; returning false
                // makes the next round read a new one.
                return false;
            },
            60.0);
    }

    // Members are destroyed in reverse order, so the folder outlives the engine and services that
    // keep their data in it.
    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine;
    app::GameServices services;
    eng::GameControllers* controllers = nullptr;
    std::optional<VirtualPad> pad;
    std::vector<std::pair<std::string, eng::TraceFields>> trace;
};

TEST_F(ControllerRace, TheButtonsStartShiftFireNitroAndGoOnToTheNextLevel) {
    ASSERT_EQ(controllers->OpenCount(), 1);
    Tap(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(RunUntil([] { return Stage() == RaceStage::Lights; }, 2.0));
    Tap(GearButton(1));
    ASSERT_FALSE(Events("shift").empty());
    EXPECT_EQ(Int(Events("shift").front(), "gear"), 1);

    DriveTheStrip();
    ASSERT_EQ(Stage(), RaceStage::Perform);
    const std::vector<eng::TraceFields> popups = Events("popup");
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(popups.empty());
    for (const eng::TraceFields& popup : popups) EXPECT_EQ(Int(popup, "index"), POPUP_PERFECT);

    // Counted as a difference, so charges fired earlier do not matter. The trigger is held for two
    // frames and must still fire once, which with the shoulder makes two.
    const size_t nitroBefore = Events("nitro").size();
    Tap(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frames(2);
    pad->SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Frames(2);
    EXPECT_EQ(Events("nitro").size(), nitroBefore + 2) << "the shoulder and the trigger each fire a charge";

    ASSERT_TRUE(RunUntil([] { return eng::Canvas::FindControlOnAny("next").has_value(); }, 30.0));
    // Read once the victory panel offers its next button and before START is pressed, so the press
    // itself must raise the level by one.
    const int level = services.settings->GetInt(G::LEVEL, 1);
    Tap(SDL_CONTROLLER_BUTTON_START);
    Frames(3);
    EXPECT_EQ(services.settings->GetInt(G::LEVEL, 1), level + 1);
}

TEST_F(ControllerRace, BackOpensAndClosesTheSettings) {
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(eng::Canvas::FindControlOnAny("settings_close").has_value());
    Tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(eng::Canvas::FindControlOnAny("settings_close").has_value());
}

TEST_F(ControllerRace, AControllerPluggedInLaterPlaysAndOnePulledOutIsLetGo) {
    // The unplugging, like the plugging in below, is noticed while frames run, so the count is
    // read after two of them.
    pad->Unplug();
    Frames(2);
    EXPECT_EQ(controllers->OpenCount(), 0);
    pad->Plug();
    Frames(2);
    ASSERT_EQ(controllers->OpenCount(), 1);
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(RunUntil([] { return Stage() == RaceStage::Lights; }, 2.0));
}

TEST_F(ControllerRace, RumbleFollowsTheHapticPulsesAndTheirSwitch) {
    Haptics::Feedback(HapticIntensity::Light);
    Haptics::Feedback(HapticIntensity::Heavy);
    EXPECT_EQ(pad->rumble.count, 2);
    // Rumble strength goes up to 0xFFFF, so this asks for more than three quarters of full
    // strength.
    EXPECT_GT(pad->rumble.high, 0xC000) << "a heavy pulse is a strong rumble";

    services.settings->SetInt(G::HAPTICS, 0);
    Haptics::Feedback(HapticIntensity::Heavy);
    EXPECT_EQ(pad->rumble.count, 2) << "with Haptics off the controller stays still";
}

}  // namespace
