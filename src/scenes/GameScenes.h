#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// The name of the application's first scene (the start-up scene).
inline constexpr const char* START_SCENE = "StartScene";

// Registers the builders of every scene of the game with the engine.
void RegisterGameScenes(eng::Engine& engine);

}  // namespace scenes
