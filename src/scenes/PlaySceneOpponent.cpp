#include "scenes/PlaySceneOpponent.h"

#include <memory>
#include <string>

#include "car/PathFollower.h"
#include "flow/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/fx/MeshBuilder.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/path/BezierPath.h"
#include "race/AiCar.h"
#include "scenes/PlayScene.h"
#include "scenes/PropBuilder.h"

using eng::Vec3;

namespace scenes {
namespace {

// The look's parts, and a wheel at each of its places that the opponent spins as it goes.
void BuildBody(eng::Scene& scene, eng::GameObject& opponent, AiCar& ai, const content::CarLook& look) {
    PropBuilder props(look.materials);
    eng::GameObject* body = scene.CreateObject("ai_body", &opponent);
    props.BuildAll(*body, look.parts, look.floor);
    const eng::MeshHandle tyre =
        std::make_shared<const eng::Mesh>(eng::MeshBuilder::Cylinder(look.wheels.radius, look.wheels.width));
    const eng::MaterialHandle rubber = props.Material(look.wheels.material);
    int number = 0;
    for (const Vec3& place : look.wheels.places) {
        eng::GameObject* wheel = scene.CreateObject("ai_wheel_" + std::to_string(++number), body);
        wheel->localPosition = place;
        wheel->AddComponent<eng::MeshRenderer>(tyre, rubber);
        ai.wheels.emplace_back(wheel);
    }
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
    BuildBody(scene, *opponent, *ai, cars.LookOf(cars.opponent.look));
    parts.gameManager->aiSpace = aiSpace;
    parts.opponentPaint = cars.LookOf(cars.opponent.look).Paint();
}

}  // namespace scenes
