#include "scenes/PlayScene.h"

#include "scenes/PlaySceneGearPanel.h"
#include "scenes/PlaySceneResult.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayHud(parts);
    BuildPlayGearPanel(parts);
    BuildPlayResult(parts);
}

}  // namespace scenes
