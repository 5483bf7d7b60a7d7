#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class GameManager;
class PlayUI;

namespace scenes {

// What the area builders of the play scene share: each builds its own objects and wires them
// into the flow controller's and the HUD's fields. Later areas (car, track, camera rig, gear
// panel, result panels) get a builder of their own file and a line in BuildPlayScene.
struct PlaySceneParts {
    eng::Scene& scene;
    GameManager* gameManager = nullptr;
    eng::GameObject* canvas = nullptr;  // the HUD root, named "Canvas"
    PlayUI* playUI = nullptr;
};

// The whole play scene.
void BuildPlayScene(eng::Scene& scene);

void BuildPlayFlow(PlaySceneParts& parts);
void BuildPlayAudio(PlaySceneParts& parts);
void BuildPlayWorld(PlaySceneParts& parts);
void BuildPlayHud(PlaySceneParts& parts);

}  // namespace scenes
