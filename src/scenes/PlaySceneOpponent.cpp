#include "scenes/PlaySceneOpponent.h"

#include "car/PathFollower.h"
#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/path/BezierPath.h"
#include "race/AiCar.h"
#include "scenes/CarModel.h"
#include "scenes/PlayScene.h"
#include "scenes/PropBuilder.h"

using eng::Vec3;

namespace scenes {
namespace {

// The look's parts, and the wheels that the opponent spins as it goes.
void BuildBody(eng::Scene& scene, eng::GameObject& opponent, AiCar& ai, const content::CarLook& look) {
    PropBuilder props(look.materials);
    eng::GameObject* body = scene.CreateObject("ai_body", &opponent);
    BuildCarBody(*body, look, props, 0.0f);
    for (eng::GameObject* wheel : BuildCarWheels(*body, look, props, 0.0f)) ai.wheels.emplace_back(wheel);
}

// The pacer's own car, else the opponent's look, so that the two cars never look alike.
const content::CarLook& PacerLook(const content::CarsContent& cars, const PlaySceneRace& race) {
    if (race.pacer.id == race.car.id) return cars.LookOf(cars.opponent.look);
    return cars.LookFor(race.pacer.name, cars.opponent.look);
}

}  // namespace

void BuildPlayOpponent(PlaySceneParts& parts) {
    eng::Scene& scene = parts.scene;
    const content::CarsContent& cars = parts.Content().cars;
    const content::StripContent& strip = parts.Content().strip;
    const Vec3 laneStart{strip.OpponentLaneX(), 0.0f, -0.5f * cars.opponent.length};
    const Vec3 laneEnd{strip.OpponentLaneX(), 0.0f, strip.ToEnd(parts.Race().car.GradeCount) + strip.runOff};
    eng::GameObject* aiSpace = scene.CreateObject("aiSpace");
    // The opponent is aiSpace's first child: the progress bar follows that one.
    eng::GameObject* opponent = scene.CreateObject("ai_car", aiSpace);
    auto* lanePath = scene.CreateObject("ai_lane", aiSpace)->AddComponent<eng::BezierPath>();
    lanePath->SetAnchors({laneStart, laneEnd});
    opponent->localPosition = laneStart;
    auto* follower = opponent->AddComponent<PathFollower>();
    follower->pathCreator = lanePath;
    follower->endOfPathInstruction = eng::EndOfPath::Stop;
    follower->speed = 0.0f;  // stands at the line until the lights turn green
    auto* ai = opponent->AddComponent<AiCar>();
    const content::CarLook& look = PacerLook(cars, parts.Race());
    BuildBody(scene, *opponent, *ai, look);
    parts.gameManager->aiSpace = aiSpace;
    parts.opponentPaint = look.Paint();
}

}  // namespace scenes
