#pragma once
#include <gtest/gtest.h>

#include <string>

#include "StartGuard.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/fx/Camera.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"
#include "race/AiCar.h"
#include "race/TrafficLightsPlane.h"
#include "scenes/GameScenes.h"

// The real play scene, headless, with the program's engine services on a fresh data folder set
// to a level (1 unless told) and the shipped game data. Frames are 1/60 s; presses go through
// the HUD's buttons. A test that races many times in one case makes one of these per race.
class RaceScene {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit RaceScene(int level = 1) {
        app::RunConfig config;
        config.dataDir = (folder.Path() / "data").string();
        services = app::BuildEngineServices(engine, config);
        services.settings->SetInt(G::LEVEL, level);
        scenes::RegisterGameScenes(engine);
        engine.LoadSceneNow(Scenes::PLAY_SCENE);
        Frames(1);
        gm = GameManager::instance.get();
        camera = gm->cameraManage.get();
        lights = gm->playUI->trafficLightsPanel->GetComponent<TrafficLightsPlane>();
        opponent = gm->aiSpace->Child(0)->GetComponent<AiCar>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    double Now() { return engine.Clock().time; }
    // Taps a HUD control and runs until `done`; false if that takes over a second.
    template <class Done>
    bool Press(const std::string& control, Done done) {
        testsupport::BeforePress(engine, control, FRAME);
        services.script->PressControl(Now(), control);
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }
    // Presses start; returns the game time of the frame that took the press.
    double PressStart() {
        EXPECT_TRUE(Press("start", [this] { return gm->gp == GamePhase::Start; }));
        return Now();
    }
    void RunUntil(GamePhase phase) {
        for (int i = 0; i < 600 && gm->gp != phase; ++i) Frames(1);
        ASSERT_EQ(gm->gp, phase);
    }
    eng::GameObject& Camera() const { return camera->cameraMain->Owner(); }
    eng::GameObject& Car() const { return gm->player->Owner(); }

    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 3, .captureLog = true}};
    eng::Engine engine;
    app::GameServices services;
    GameManager* gm = nullptr;
    CameraManage* camera = nullptr;
    TrafficLightsPlane* lights = nullptr;
    AiCar* opponent = nullptr;
};

// One race scene per test.
class RaceSceneWorld : public ::testing::Test, public RaceScene {
protected:
    explicit RaceSceneWorld(int level = 1) : RaceScene(level) {}
};
