#include "app/EngineServices.h"

#include <future>

#include "app/ExitStatus.h"
#include "app/StartupError.h"
#include "art/GameArt.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/BufferAudioBackend.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Workers.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMap.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/WindowService.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiInputModule.h"

namespace app {
namespace {

std::unique_ptr<eng::DeviceServices> MakeDevice(const eng::SettingsStore& settings,
                                                const std::filesystem::path& folder) {
    return eng::DeviceServices::MakeDesktop(folder, SdkSettings::Social(settings), SdkSettings::Attribution(settings));
}

std::unique_ptr<eng::WindowService> OpenWindow(const RunConfig& config, const std::filesystem::path& dataFolder) {
    eng::WindowConfig window;
    window.width = config.windowWidth;
    window.height = config.windowHeight;
    window.offscreen = config.headless;
    window.drawOnlyForScreenshots = config.headless;
    window.renderer.art = art::GameArt();
    window.renderer.atlasCache = {dataFolder, art::PaintersKey()};
    std::string error;
    eng::WindowFailure failure = eng::WindowFailure::None;
    std::unique_ptr<eng::WindowService> service = eng::WindowService::Open(window, &error, &failure);
    if (service) return service;
    if (failure == eng::WindowFailure::Renderer)
        throw StartupError(EXIT_BAD_GAME_DATA, "cannot start the renderer: " + error);
    throw StartupError(EXIT_NO_WINDOW, "cannot open the window: " + error + " (--headless runs without one)");
}

// Its problem, if any, is told when the sound device asks for the library.
void LoadMixer() {
    std::string problem;
    eng::LoadMixerLibrary(problem);
}

// A folder named on the command line that cannot hold the saves would lose every one of them.
std::filesystem::path DataFolderFor(const RunConfig& config) {
    if (config.dataDir.empty()) return eng::DataFolder::Resolve("");
    if (const std::string problem = eng::DataFolder::Create(config.dataDir); !problem.empty())
        throw StartupError(EXIT_BAD_COMMAND_LINE,
                           "--data-dir: cannot create folder '" + config.dataDir + "': " + problem);
    return config.dataDir;
}

// Two copies on one folder would each keep their own money and overwrite each other's saves:
// the second one stops before it touches a file there.
void LockDataFolder(eng::Engine& engine, const std::filesystem::path& folder) {
    eng::DataFolderLock::Outcome outcome = eng::DataFolderLock::Outcome::Held;
    std::string problem;
    std::unique_ptr<eng::DataFolderLock> lock = eng::DataFolderLock::Take(folder, outcome, problem);
    if (lock) {
        engine.AddService(std::move(lock));
    } else if (outcome == eng::DataFolderLock::Outcome::Busy) {
        throw StartupError(EXIT_BAD_COMMAND_LINE,
                           "the data folder " + folder.string() + " is in use by " + problem +
                               "; close that one, or give this one another --data-dir",
                           true);
    } else {
        eng::Log("Data folder " + folder.string() + " is not locked against a second copy of the game: " + problem);
    }
}

}  // namespace

GameServices BuildEngineServices(eng::Engine& engine, const RunConfig& config) {
    GameServices s;
    s.dataFolder = DataFolderFor(config);
    LockDataFolder(engine, s.dataFolder);
    const bool drawing = !config.headless || config.offscreenScreenshots;
    // The sound mixer's libraries (some forty) load on another thread while the window starts.
    const bool soundDevice = !config.headless && config.recordSoundRate <= 0;
    auto mixerLoaded = soundDevice ? eng::Workers::Start(LoadMixer) : std::future<void>();
    std::unique_ptr<eng::WindowService> render = drawing ? OpenWindow(config, s.dataFolder) : nullptr;
    // First, so every later service can read its settings and scene loads save it first.
    s.settings = &engine.EmplaceService<eng::SettingsStore>(s.dataFolder);
    s.input = &engine.EmplaceService<eng::Input>();
    s.script = &s.input->EmplaceSource<eng::ScriptedInputSource>();
    // After Input: it reads the pointer state Input has just sampled.
    s.ui = &engine.EmplaceService<eng::UiInputModule>(*s.input);
    s.physics = &engine.EmplaceService<eng::PhysicsWorld>();
    s.tweens = &engine.EmplaceService<eng::TweenSystem>();
    s.audio = &engine.EmplaceService<eng::AudioService>(
        config.recordSoundRate > 0 ? std::make_unique<eng::BufferAudioBackend>(config.recordSoundRate)
                                   : eng::AudioService::MakeBackend(!config.headless));
    s.device = &engine.AddService(MakeDevice(*s.settings, s.dataFolder));
    // Last: it draws what every other slot of the frame has left.
    if (render) {
        s.render = &engine.AddService(std::move(render));
        s.render->ConnectInput(*s.input);
        s.render->SetKeyMap(eng::KeyMap::FromSettings(*s.settings));
    }
    return s;
}

}  // namespace app
