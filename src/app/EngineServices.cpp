#include "app/EngineServices.h"

#include "app/ExitStatus.h"
#include "app/StartupError.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderService.h"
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

std::unique_ptr<eng::RenderService> OpenRenderer(const RunConfig& config) {
    eng::WindowOptions options;
    options.width = config.windowWidth;
    options.height = config.windowHeight;
    std::string error;
    std::unique_ptr<eng::Window> window = eng::Window::Open(options, &error);
    if (!window) throw StartupError(EXIT_NO_WINDOW, "cannot open the window: " + error + " (--headless runs without one)");
    std::unique_ptr<eng::Renderer> renderer = eng::Renderer::Create(eng::RendererOptions{}, &error);
    if (!renderer) throw StartupError(EXIT_BAD_GAME_DATA, "cannot start the renderer: " + error);
    return std::make_unique<eng::RenderService>(std::move(window), std::move(renderer), eng::RenderService::FrameSource{});
}

}  // namespace

GameServices BuildEngineServices(eng::Engine& engine, const RunConfig& config) {
    std::unique_ptr<eng::RenderService> render = config.headless ? nullptr : OpenRenderer(config);
    GameServices s;
    s.dataFolder = eng::DataFolder::Resolve(config.dataDir);
    // First, so every later service can read its settings and scene loads save it first.
    s.settings = &engine.EmplaceService<eng::SettingsStore>(s.dataFolder);
    s.input = &engine.EmplaceService<eng::Input>();
    s.script = &s.input->EmplaceSource<eng::ScriptedInputSource>();
    if (render) s.input->EmplaceSource<eng::SdlInputSource>(render->GetWindow().Handle());
    // After Input: it reads the pointer state Input has just sampled.
    s.ui = &engine.EmplaceService<eng::UiInputModule>(*s.input);
    s.physics = &engine.EmplaceService<eng::PhysicsWorld>();
    s.tweens = &engine.EmplaceService<eng::TweenSystem>();
    s.audio = &engine.EmplaceService<eng::AudioService>(eng::AudioService::MakeBackend(!config.headless));
    s.device = &engine.AddService(MakeDevice(*s.settings, s.dataFolder));
    // Last: it draws what every other slot of the frame has left.
    if (render) s.render = &engine.AddService(std::move(render));
    return s;
}

}  // namespace app
