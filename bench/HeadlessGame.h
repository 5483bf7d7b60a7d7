#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "app/RunStats.h"
#include "app/TraceHub.h"
#include "flow/G.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/store/Resources.h"
#include "scenes/GameScenes.h"

// Counts the physics steps the engine has run.
class StepCounter : public eng::EngineService {
public:
    void PhysicsStep(float /*fixedStep*/) override { ++steps; }
    long steps = 0;
};

// The game in this process, headless, as the program runs it (the engine with every service,
// the start scene, then the play scene), on the shipped assets and a fresh data folder, so
// it starts at level 1. With a player name, that autoplay player plays; with a sound rate, the
// game's sound is mixed into memory at that rate, as a device would take it.
class HeadlessGame {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    explicit HeadlessGame(const std::string& player = "", int soundRate = 0) {
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftline-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        hub_ = std::make_unique<app::TraceHub>(nullptr, stats_);
        engine_ = std::make_unique<eng::Engine>();
        app::RunConfig config;
        config.dataDir = (folder_ / "data").string();
        config.recordSoundRate = soundRate;
        const app::GameServices services = app::BuildEngineServices(*engine_, config);
        if (!player.empty()) services.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make(player));
        steps_ = &engine_->EmplaceService<StepCounter>();
        scenes::RegisterGameScenes(*engine_);
        engine_->LoadSceneNow(scenes::START_SCENE);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame() {
        engine_.reset();
        hub_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    eng::Engine& Engine() { return *engine_; }
    void Frame() { engine_->Frame(FRAME); }
    // Frames until the play scene has been built and has had its first frame.
    void ToPlayScene() {
        while (engine_->ActiveSceneName() != Scenes::PLAY_SCENE) Frame();
    }
    // The play scene destroyed and built again, as retry and next level do it, up to the end of
    // the first frame in which it has had a physics step (its bodies and colliders are built
    // before that step): the reload frame itself and, when that frame holds no step, the next.
    void Reload() {
        engine_->LoadScene(Scenes::PLAY_SCENE);
        const long before = steps_->steps;
        do Frame();
        while (steps_->steps == before);
    }
    // Races left so far: each reload of the play scene after its first load.
    int Races() const { return stats_.Races(); }

private:
    std::filesystem::path folder_;
    app::GameProcess process_{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    app::RunStats stats_;
    std::unique_ptr<app::TraceHub> hub_;
    std::unique_ptr<eng::Engine> engine_;
    StepCounter* steps_ = nullptr;
};
