#include "scenes/PlayScene.h"

#include "scenes/PlaySceneCamera.h"
#include "scenes/PlaySceneCar.h"
#include "scenes/PlaySceneGearPanel.h"
#include "scenes/PlaySceneLights.h"
#include "scenes/PlaySceneNitro.h"
#include "scenes/PlaySceneOpponent.h"
#include "scenes/PlaySceneResult.h"
#include "scenes/PlaySceneSettings.h"
#include "scenes/PlaySceneStunts.h"
#include "scenes/PlaySceneTrack.h"

namespace scenes {

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    BuildPlayFlow(parts);
    BuildPlayAudio(parts);
    BuildPlayWorld(parts);
    BuildPlayTrack(parts);
    BuildPlayCar(parts);
    BuildPlayOpponent(parts);
    BuildPlayCamera(parts);
    BuildPlayHud(parts);
    BuildPlayLights(parts);
    BuildPlayGearPanel(parts);
    BuildPlayResult(parts);
    BuildPlayStunts(parts);
    BuildPlayNitro(parts);
    BuildPlaySettings(parts);
}

}  // namespace scenes
