#pragma once
#include <string>
#include <vector>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "StartGuard.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "data/CarRankData.h"
#include "data/ShippedLevels.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "hud/BulletChatPanel.h"
#include "hud/GearGradePanel.h"
#include "hud/PlayUI.h"
#include "hud/ResultUI.h"
#include "hud/SettlementPanel.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneGearPanel.h"
#include "services/Haptics.h"

namespace hudtest {

// The trace events of a test, for as long as it lives.
struct TraceCapture {
    std::vector<std::pair<std::string, eng::TraceFields>> events;

    TraceCapture() {
        eng::Trace::SetListener(
            [this](const std::string& event, const eng::TraceFields& fields) { events.emplace_back(event, fields); });
    }
    ~TraceCapture() { eng::Trace::SetListener(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // The events of one kind, each as its fields.
    std::vector<eng::TraceFields> Of(const std::string& kind) const {
        std::vector<eng::TraceFields> found;
        for (const auto& [event, fields] : events)
            if (event == kind) found.push_back(fields);
        return found;
    }
};

// Which scene a world loads: the whole play scene, or only the gear panel and what it works
// with: the flow controller, the HUD hub, the panel and its popups as the play scene builds
// them, and a bare car (a car controller and a gear model on one object; no body, wheels,
// track, opponent or camera).
enum class Pieces { WholeScene, GearPanel };

inline void BuildGearPanelPieces(eng::Scene& scene) {
    scenes::PlaySceneParts parts{scene};
    scenes::BuildPlayFlow(parts);
    scenes::BuildPlayHud(parts);
    scenes::BuildPlayGearPanel(parts);
    eng::GameObject* car = scene.CreateObject("Car");
    parts.gameManager->player = car->AddComponent<Player>();
    car->AddComponent<PlayerMove>();
}

// The play scene of `level` (or only some of its pieces), headless, with the engine services
// the program runs with, on a fresh data folder and the shipped assets, in a process of its
// own (seed 7, the log captured).
struct PlayWorld {
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr const char* GEAR_PANEL_SCENE = "GearPanelPieces";

    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 7, .captureLog = true}};
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
    app::GameServices services;
    TraceCapture trace;

    explicit PlayWorld(int level, Pieces pieces = Pieces::WholeScene) {
        ConfigureSdks();
        services = app::BuildEngineServices(*engine, app::RunConfig{true, DataDir().string()});
        scenes::RegisterGameScenes(*engine);
        engine->RegisterScene(GEAR_PANEL_SCENE, BuildGearPanelPieces);
        Store().SetInt(G::LEVEL, level);
        engine->LoadSceneNow(pieces == Pieces::WholeScene ? Scenes::PLAY_SCENE : GEAR_PANEL_SCENE);
        Frame();
    }
    ~PlayWorld() { engine.reset(); }
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // The analytics SDKs record their events only with an app id and a key in the settings.
    void ConfigureSdks() const {
        std::filesystem::create_directories(DataDir());
        const nlohmann::json texts = {{app::SOCIAL_APP_ID_KEY, "hud-test"},
                                      {app::SOCIAL_CLIENT_TOKEN_KEY, "hud-test"},
                                      {app::ATTRIBUTION_APP_ID_KEY, "hud-test"},
                                      {app::ATTRIBUTION_DEV_KEY_KEY, "hud-test"}};
        std::ofstream(DataDir() / "settings.json") << nlohmann::json{
            {"ints", nlohmann::json::object()}, {"floats", nlohmann::json::object()}, {"texts", texts}};
    }

    void Frame() { engine->Frame(FRAME); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    double Now() const { return engine->Clock().time; }
    // Taps the HUD control with this name on the next frame, and lets the press land.
    void Press(const std::string& control) {
        testsupport::BeforePress(*engine, control, FRAME);
        services.script->PressControl(Now(), control);
        Frames(3);
    }
    uint64_t SceneLoads() const { return engine->SceneLoadCount(); }
    eng::SettingsStore& Store() const { return *services.settings; }
    std::filesystem::path DataDir() const { return folder.Path() / "data"; }

    // "sdk name" of every analytics event, in order.
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        std::ifstream file(DataDir() / eng::AnalyticsLog::FILE_NAME);
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json event = nlohmann::json::parse(line);
            names.push_back(event["sdk"].get<std::string>() + " " + event["name"].get<std::string>());
        }
        return names;
    }
};

// The play scene, headless, on the level whose car has the given number of gears, with the
// HUD's panels found through the HUD hub and the car's gear model at hand. Tests set the gear
// model's speed directly and call the panels as the game does.
struct HudWorld : PlayWorld {
    GameManager* game = nullptr;
    PlayUI* hud = nullptr;
    GearGradePanel* gears = nullptr;
    BulletChatPanel* popups = nullptr;
    SettlementPanel* settlement = nullptr;
    ResultUI* result = nullptr;
    PlayerMove* move = nullptr;
    Player* player = nullptr;

    explicit HudWorld(int gradeCount = 6, Pieces pieces = Pieces::WholeScene)
        : PlayWorld(ShippedLevelWithGears(gradeCount), pieces) {
        game = GameManager::instance.get();
        hud = game->playUI.get();
        gears = hud->gearGradePanel->GetComponent<GearGradePanel>();
        popups = hud->bulletChatPanel->GetComponent<BulletChatPanel>();
        settlement = hud->settlementPanel ? hud->settlementPanel->GetComponent<SettlementPanel>() : nullptr;
        result = game->resultUI.get();
        player = game->player.get();
        move = game->playerMove.get();
        // The test is the gear model's frame feed: its speed and overheat updates would
        // overwrite what the test shows the panel. Shifts and charges still go through it.
        move->SetEnabled(false);
    }

    static const CarRankData& Bands(int gear) { return G::dc.gd->carRankDatasDict.at(gear); }

    // Engages a gear at a speed the gear accepts, without rating or moving the knob.
    void Engage(int gear) {
        move->speed = gear == 0 ? 0.0f : Bands(gear).minSpeed;
        move->ChangeCarCurGrade(gear);
    }
    // A shift at this speed, then frames enough for the popups to show.
    void Shift(int gear, float speed, int frames = 2) {
        move->speed = speed;
        gears->GearClick(gear);
        Frames(frames);
    }

    // Live popups (copies of the template), by picture name.
    std::vector<std::string> Popups() const {
        std::vector<std::string> names;
        const eng::GameObject& parent = *popups->bulletChatPrefab->Parent();
        for (const auto& child : parent.Children())
            if (child.get() != popups->bulletChatPrefab.get() && child->IsAlive())
                names.push_back(child->GetComponent<eng::Image>()->sprite.name);
        return names;
    }

    eng::Vec2 Knob() const { return gears->gear->AnchoredPosition(); }
    eng::Vec2 Slot(int index) const {
        return gears->gradeImages[index]->GetComponent<eng::RectTransform>()->AnchoredPosition();
    }
    std::string KnobLabel() const { return gears->gear->GetComponentInChildren<eng::Text>(true)->text; }
    float NeedleAngle() const {
        const float z = eng::EulerAngles(gears->pointer->Owner().localRotation).z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

}  // namespace hudtest
