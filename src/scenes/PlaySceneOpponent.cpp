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
#include "scenes/PlaySceneTrack.h"

using eng::Vec3;

namespace scenes {
namespace {

constexpr float BODY_LENGTH = 4.3f;
const Vec3 LANE_START{PlaySceneTrack::OPPONENT_LANE_X, 0.0f, -0.5f * BODY_LENGTH};
const Vec3 LANE_END{PlaySceneTrack::OPPONENT_LANE_X, 0.0f, PlaySceneTrack::TRACK_1_END_Z + PlaySceneTrack::RUN_OFF};
constexpr float WHEEL_RADIUS = 0.36f;
constexpr float WHEEL_WIDTH = 0.28f;
const Vec3 WHEEL_PLACES[] = {{-0.9f, WHEEL_RADIUS, 1.35f},
                             {0.9f, WHEEL_RADIUS, 1.35f},
                             {-0.9f, WHEEL_RADIUS, -1.3f},
                             {0.9f, WHEEL_RADIUS, -1.3f}};
const eng::Vec4 BODY_COLOUR{0.12f, 0.36f, 0.95f, 1.0f};
const eng::Vec4 CABIN_COLOUR{0.08f, 0.1f, 0.16f, 1.0f};
const eng::Vec4 TYRE_COLOUR{0.06f, 0.06f, 0.07f, 1.0f};

eng::MeshHandle Shape(eng::Mesh mesh) { return std::make_shared<const eng::Mesh>(std::move(mesh)); }

eng::MaterialHandle Paint(const std::string& name, const eng::Vec4& colour) {
    return std::make_shared<eng::Material>(name, colour);
}

void AddPart(eng::Scene& scene, eng::GameObject& parent, const std::string& name, const eng::MeshHandle& mesh,
             const eng::MaterialHandle& material) {
    scene.CreateObject(name, &parent)->AddComponent<eng::MeshRenderer>(mesh, material);
}

void BuildBody(eng::Scene& scene, eng::GameObject& opponent, AiCar& ai) {
    eng::GameObject* body = scene.CreateObject("ai_body", &opponent);
    AddPart(scene, *body, "ai_shell",
            Shape(eng::MeshBuilder::Box(Vec3(1.85f, 0.55f, BODY_LENGTH), Vec3(0.0f, 0.62f, 0.0f))),
            Paint("ai_paint", BODY_COLOUR));
    AddPart(scene, *body, "ai_cabin", Shape(eng::MeshBuilder::Box(Vec3(1.55f, 0.48f, 2.0f), Vec3(0.0f, 1.13f, -0.3f))),
            Paint("ai_glass", CABIN_COLOUR));
    const eng::MeshHandle tyre = Shape(eng::MeshBuilder::Cylinder(WHEEL_RADIUS, WHEEL_WIDTH));
    const eng::MaterialHandle rubber = Paint("ai_tyre", TYRE_COLOUR);
    int number = 0;
    for (const Vec3& place : WHEEL_PLACES) {
        eng::GameObject* wheel = scene.CreateObject("ai_wheel_" + std::to_string(++number), body);
        wheel->localPosition = place;
        wheel->AddComponent<eng::MeshRenderer>(tyre, rubber);
        ai.wheels.emplace_back(wheel);
    }
}

}  // namespace

void BuildPlayOpponent(PlaySceneParts& parts) {
    eng::Scene& scene = parts.scene;
    eng::GameObject* aiSpace = scene.CreateObject("aiSpace");
    // The opponent is aiSpace's first child: the progress bar follows that one.
    eng::GameObject* opponent = scene.CreateObject("ai_car", aiSpace);
    auto* lanePath = scene.CreateObject("ai_lane", aiSpace)->AddComponent<eng::BezierPath>();
    lanePath->SetAnchors({LANE_START, LANE_END});
    opponent->localPosition = LANE_START;
    auto* follower = opponent->AddComponent<PathFollower>();
    follower->pathCreator = lanePath;
    follower->endOfPathInstruction = eng::EndOfPath::Stop;
    follower->speed = 0.0f;  // stands at the line until the lights turn green
    auto* ai = opponent->AddComponent<AiCar>();
    BuildBody(scene, *opponent, *ai);
    parts.gameManager->aiSpace = aiSpace;
}

}  // namespace scenes
