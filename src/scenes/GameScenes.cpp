/*
 * Ties each scene's name to the function that builds it, so the engine can build scenes by name.
 */
#include "scenes/GameScenes.h"

#include "flow/Names.h"
#include "platform/core/Engine.h"
#include "scenes/PlayScene.h"
#include "scenes/StartScene.h"

namespace scenes {

void RegisterGameScenes(eng::Engine& engine) {
    engine.RegisterScene(START_SCENE, BuildStartScene);
    engine.RegisterScene(Scenes::PLAY_SCENE, BuildPlayScene);
}

}  // namespace scenes
