/*
 * Assembles the play scene by passing one PlaySceneParts through the area builders, which share
 * what earlier ones left in it. The order matters: the flow controller comes first because later
 * builders wire into it, the track before the car, which looks up the strip's end marker, and the
 * car before the camera and the sounds.
 */
#include "scenes/PlayScene.h"

#include "hud/DevPanel.h"
#include "scenes/PlaySceneCamera.h"
#include "scenes/PlaySceneCar.h"
#include "scenes/PlaySceneGearPanel.h"
#include "scenes/PlaySceneGhost.h"
#include "scenes/PlaySceneLights.h"
#include "scenes/PlaySceneNitro.h"
#include "scenes/PlaySceneOpponent.h"
#include "scenes/PlayScenePause.h"
#include "scenes/PlaySceneResult.h"
#include "scenes/PlaySceneSettings.h"
#include "scenes/PlaySceneStunts.h"
#include "scenes/PlaySceneTrack.h"

namespace scenes {

const content::PlaySceneContent& PlaySceneParts::Content() {
    if (!content) content = content::PlaySceneContent::Load(DevPanel::enabled);
    return *content;
}

const PlaySceneRace& PlaySceneParts::Race() {
    // Picked once and then kept, so builders that ask later get the same race.
    if (!race) race = PlaySceneRace::Pick();
    return *race;
}

const content::PlaceContent& PlaySceneParts::Place() { return Content().places.For(Race().levelData.id); }

void BuildPlayScene(eng::Scene& scene) {
    PlaySceneParts parts{scene};
    parts.Content();
    parts.Race();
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
    BuildPlayGhost(parts);
    BuildPlayResult(parts);
    BuildPlayStunts(parts);
    BuildPlayNitro(parts);
    BuildPlaySettings(parts);
    BuildPlaySounds(parts);
    BuildPlayPause(parts);
}

}  // namespace scenes
