#include "scenes/PlayScene.h"

#include "platform/math/Math.h"
#include "scenes/PlaySceneCamera.h"
#include "scenes/PlaySceneCar.h"
#include "scenes/PlaySceneGearPanel.h"
#include "scenes/PlaySceneLights.h"
#include "scenes/PlaySceneNitro.h"
#include "scenes/PlaySceneOpponent.h"
#include "scenes/PlaySceneResult.h"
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
    BuildPlayOpponent(parts, {eng::Vec3(PlaySceneTrack::OPPONENT_LANE_X, 0.0f, 0.0f), PlaySceneTrack::TRACK_1_END_Z});
    BuildPlayCamera(parts);
    BuildPlayHud(parts);
    BuildPlayLights(parts);
    BuildPlayGearPanel(parts);
    BuildPlayResult(parts);
    BuildPlayStunts(parts);
    BuildPlayNitro(parts);
}

}  // namespace scenes
