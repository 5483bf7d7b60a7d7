#pragma once
#include <filesystem>

#include "app/RunConfig.h"
#include "services/SdkSettings.h"

namespace eng {
class Engine;
class SettingsStore;
class Input;
class ScriptedInputSource;
class UiInputModule;
class PhysicsWorld;
class TweenSystem;
class AudioService;
class DeviceServices;
class WindowService;
}  // namespace eng

namespace app {

// The services of a game engine, for the code that drives it (the runner, tests, bots).
// Each lives as long as its engine.
struct GameServices {
    std::filesystem::path dataFolder;
    eng::SettingsStore* settings = nullptr;
    eng::Input* input = nullptr;
    // Timed presses of scripts, autoplay players and tests.
    eng::ScriptedInputSource* script = nullptr;
    eng::UiInputModule* ui = nullptr;
    eng::PhysicsWorld* physics = nullptr;
    eng::TweenSystem* tweens = nullptr;
    eng::AudioService* audio = nullptr;
    eng::DeviceServices* device = nullptr;
    // The window and its renderer; null headless (unless a headless run takes screenshots).
    eng::WindowService* render = nullptr;
};

// Settings keys of the analytics SDKs' app ids and keys (the game's own names); absent, the ids
// shipped with the build are used (SdkSettings); empty leaves that SDK off.
inline constexpr const char* SOCIAL_APP_ID_KEY = SdkSettings::SOCIAL_APP_ID;
inline constexpr const char* SOCIAL_CLIENT_TOKEN_KEY = SdkSettings::SOCIAL_CLIENT_TOKEN;
inline constexpr const char* ATTRIBUTION_APP_ID_KEY = SdkSettings::ATTRIBUTION_APP_ID;
inline constexpr const char* ATTRIBUTION_DEV_KEY_KEY = SdkSettings::ATTRIBUTION_DEV_KEY;

// Adds every service the game needs to `engine`, in frame-slot order: the lock on the
// resolved data folder (a folder another process holds throws StartupError, status 2, before
// anything there is touched; one that cannot be locked is used unlocked, with a log line),
// the settings store on that folder, pointer input (a scripted source, and the window's events
// unless headless), the HUD's input, physics, tweens, audio (silent headless; mixed into memory
// with recordSoundRate), the device
// services with their ids (SdkSettings: shipped, or from the settings), and unless headless the window with its
// renderer. The engine must have no services yet. Throws StartupError when a --data-dir
// folder cannot be created (exit status 2), or when the window (status 1) or the renderer's
// fonts and shaders (status 3) cannot be had.
GameServices BuildEngineServices(eng::Engine& engine, const RunConfig& config);

}  // namespace app
