#pragma once
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "StartGuard.h"
#include "app/GameProcess.h"
#include "flow/G.h"
#include "platform/StoreTempFolder.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/device/DesktopAndroidBridge.h"
#include "platform/device/DesktopSocialSdk.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiInputModule.h"
#include "scenes/GameScenes.h"
#include "services/Haptics.h"
#include "services/SdkSettings.h"

// A headless game on a fresh data folder and the shipped assets: the engine services the
// program runs with (settings, physics, input with a scripted source, the HUD dispatcher, device
// services with the desktop SDKs, silent sound, tweens) and the game's scenes registered.
// Each start is a process of its own (seed 7); the log is captured across restarts.
class GameWorld {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    GameWorld() : process_(std::in_place, Setup(true)) { Open(); }
    ~GameWorld() { engine.reset(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Ends the program (saving the settings) and starts it again on the same folders.
    void Restart() {
        engine.reset();
        process_.reset();
        process_.emplace(Setup(false));
        Open();
    }
    void Load(const std::string& scene) { engine->LoadSceneNow(scene); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Frame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    double Now() const { return engine->Clock().time; }
    // Taps the HUD control with this name on the next frame, and lets the press land.
    void Press(const std::string& control) {
        testsupport::BeforePress(*engine, control, FRAME);
        script->PressControl(Now(), control);
        Frames(3);
    }

    eng::SettingsStore& Store() const { return eng::SettingsStore::Current(); }
    eng::DeviceServices& Device() const { return engine->Service<eng::DeviceServices>(); }
    eng::DesktopAndroidBridge& Bridge() const { return static_cast<eng::DesktopAndroidBridge&>(Device().Bridge()); }
    eng::SocialSdk& Social() const { return Device().Social(); }

    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> lines;
        std::ifstream file(DataDir() / eng::AnalyticsLog::FILE_NAME);
        for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // "sdk name" of every analytics event, in order.
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> names;
        for (const auto& line : Analytics())
            names.push_back(line["sdk"].get<std::string>() + " " + line["name"].get<std::string>());
        return names;
    }
    int LogCount(const std::string& part) const {
        int count = 0;
        for (const std::string& line : eng::LogSink::Captured()) count += line.find(part) != std::string::npos;
        return count;
    }
    std::filesystem::path DataDir() const { return folder.Path() / "data"; }

    StoreTempFolder folder;
    std::unique_ptr<eng::Engine> engine;
    eng::SilentAudioBackend* audio = nullptr;
    eng::ScriptedInputSource* script = nullptr;

private:
    std::optional<app::GameProcess> process_;

    static app::ProcessSetup Setup(bool firstStart) {
        return {.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 7, .captureLog = firstStart};
    }

    void Open() {
        engine = std::make_unique<eng::Engine>();
        auto& store = engine->EmplaceService<eng::SettingsStore>(eng::DataFolder::Resolve(DataDir().string()));
        engine->EmplaceService<eng::PhysicsWorld>();
        auto& input = engine->EmplaceService<eng::Input>();
        script = &input.EmplaceSource<eng::ScriptedInputSource>();
        engine->EmplaceService<eng::UiInputModule>(input);
        engine->AddService(
            eng::DeviceServices::MakeDesktop(DataDir(), SdkSettings::Social(store), SdkSettings::Attribution(store)));
        auto backend = std::make_unique<eng::SilentAudioBackend>();
        audio = backend.get();
        engine->EmplaceService<eng::AudioService>(std::move(backend));
        engine->EmplaceService<eng::TweenSystem>();
        scenes::RegisterGameScenes(*engine);
    }
};
