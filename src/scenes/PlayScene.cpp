#include "scenes/PlayScene.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayHud(parts);
}

}  // namespace scenes
