#pragma once
#include <memory>
#include <optional>

#include "platform/math/Math.h"
#include "scenes/PlaySceneRace.h"
#include "scenes/content/PlaySceneContent.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class GameManager;
class PlayUI;

namespace scenes {

// What the area builders of the play scene share: each builds its own objects from the scene
// files' content and wires them into the flow controller's and the HUD's fields. Later areas
// get a builder of their own file and a line in BuildPlayScene.
struct PlaySceneParts {
    eng::Scene& scene;
    GameManager* gameManager = nullptr;
    eng::GameObject* canvas = nullptr;  // the HUD root, named "Canvas"
    PlayUI* playUI = nullptr;
    std::shared_ptr<const content::PlaySceneContent> content;  // loaded at first use when not given
    std::optional<PlaySceneRace> race;                         // picked at first use when not given
    // The body colours of the two cars, for what stands for them on the HUD.
    eng::Vec4 playerPaint{1.0f};
    eng::Vec4 opponentPaint{1.0f};

    const content::PlaySceneContent& Content();
    const PlaySceneRace& Race();
    // Where the race's level is held.
    const content::PlaceContent& Place();
};

// The whole play scene. Its content is read and its race picked before any object is made, so
// bad scene files or game data (GameDataError) leave nothing half built; with --dev, changed
// scene files are read again.
void BuildPlayScene(eng::Scene& scene);

void BuildPlayFlow(PlaySceneParts& parts);
void BuildPlayAudio(PlaySceneParts& parts);
void BuildPlaySounds(PlaySceneParts& parts);
void BuildPlayWorld(PlaySceneParts& parts);
void BuildPlayHud(PlaySceneParts& parts);

}  // namespace scenes
