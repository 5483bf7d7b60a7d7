#include "scenes/PlayScene.h"

#include "scenes/PlaySceneSettings.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayHud(parts);
    BuildPlaySettings(parts);
}

}  // namespace scenes
