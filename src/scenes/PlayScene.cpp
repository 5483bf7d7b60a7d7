#include "scenes/PlayScene.h"

#include "scenes/PlaySceneNitro.h"
#include "scenes/PlaySceneStunts.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayHud(parts);
    BuildPlayStunts(parts);
    BuildPlayNitro(parts);
}

}  // namespace scenes
