/*
 * Creates the flow controller, leaves it in parts for later builders and gives it the race's
 * level.
 */
#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "scenes/PlayScene.h"

namespace scenes {

void BuildPlayFlow(PlaySceneParts& parts) {
    parts.gameManager = parts.scene.CreateObject("GameManager")->AddComponent<GameManager>();
    parts.gameManager->SetSceneLevel(parts.Race().levelData);
}

}  // namespace scenes
