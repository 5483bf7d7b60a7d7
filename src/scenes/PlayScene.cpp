#include "scenes/PlayScene.h"

#include "scenes/PlaySceneCar.h"
#include "scenes/PlaySceneTrack.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayTrack(parts);
    BuildPlayCar(parts);
    BuildPlayHud(parts);
}

}  // namespace scenes
