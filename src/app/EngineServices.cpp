#include "app/EngineServices.h"

#include "app/ExitStatus.h"
#include "app/StartupError.h"
#include "art/GameArt.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/WindowService.h"
#include "platform/store/DataFolder.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiInputModule.h"

namespace app {
namespace {

std::unique_ptr<eng::DeviceServices> MakeDevice(const eng::SettingsStore& settings, const std::filesystem::path& folder) {
    eng::SocialSdkConfig social{settings.GetString(SOCIAL_APP_ID_KEY), settings.GetString(SOCIAL_CLIENT_TOKEN_KEY)};
    eng::AttributionSdkConfig attribution{settings.GetString(ATTRIBUTION_APP_ID_KEY),
                                          settings.GetString(ATTRIBUTION_DEV_KEY_KEY)};
    return eng::DeviceServices::MakeDesktop(folder, std::move(social), std::move(attribution));
}

std::unique_ptr<eng::WindowService> OpenWindow(const RunConfig& config) {
    eng::WindowConfig window;
    window.width = config.windowWidth;
    window.height = config.windowHeight;
    window.offscreen = config.headless;
    window.drawOnlyForScreenshots = config.headless;
    window.renderer.art = art::GameArt();
    std::string error;
    eng::WindowFailure failure = eng::WindowFailure::None;
    std::unique_ptr<eng::WindowService> service = eng::WindowService::Open(window, &error, &failure);
    if (service) return service;
    if (failure == eng::WindowFailure::Renderer)
        throw StartupError(EXIT_BAD_GAME_DATA, "cannot start the renderer: " + error);
    throw StartupError(EXIT_NO_WINDOW, "cannot open the window: " + error + " (--headless runs without one)");
}

// A folder named on the command line that cannot hold the saves would lose every one of them.
std::filesystem::path DataFolderFor(const RunConfig& config) {
    if (config.dataDir.empty()) return eng::DataFolder::Resolve("");
    if (const std::string problem = eng::DataFolder::Create(config.dataDir); !problem.empty())
        throw StartupError(EXIT_BAD_COMMAND_LINE, "--data-dir: cannot create folder '" + config.dataDir + "': " + problem);
    return config.dataDir;
}

}  // namespace

GameServices BuildEngineServices(eng::Engine& engine, const RunConfig& config) {
    GameServices s;
    s.dataFolder = DataFolderFor(config);
    const bool drawing = !config.headless || config.offscreenScreenshots;
    std::unique_ptr<eng::WindowService> render = drawing ? OpenWindow(config) : nullptr;
    // First, so every later service can read its settings and scene loads save it first.
    s.settings = &engine.EmplaceService<eng::SettingsStore>(s.dataFolder);
    s.input = &engine.EmplaceService<eng::Input>();
    s.script = &s.input->EmplaceSource<eng::ScriptedInputSource>();
    // After Input: it reads the pointer state Input has just sampled.
    s.ui = &engine.EmplaceService<eng::UiInputModule>(*s.input);
    s.physics = &engine.EmplaceService<eng::PhysicsWorld>();
    s.tweens = &engine.EmplaceService<eng::TweenSystem>();
    s.audio = &engine.EmplaceService<eng::AudioService>(eng::AudioService::MakeBackend(!config.headless));
    s.device = &engine.AddService(MakeDevice(*s.settings, s.dataFolder));
    // Last: it draws what every other slot of the frame has left.
    if (render) {
        s.render = &engine.AddService(std::move(render));
        s.render->ConnectInput(*s.input);
    }
    return s;
}

}  // namespace app
