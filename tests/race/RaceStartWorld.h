#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/GameProcess.h"
#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "hud/PlayUI.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Canvas.h"
#include "race/AiCar.h"
#include "race/TrafficLightsPlane.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneCamera.h"
#include "scenes/PlaySceneLights.h"
#include "scenes/PlaySceneOpponent.h"

// The start of a race: the start lights, the pacer and the camera rig as the play scene builds
// them, around a bare car (carrier → car with Player, PlayerMove and a rigid body → body pivot
// → body model with "car_run"; tail, wheel-print and wheel-dust effects), and a flow
// controller that is not on any object, so the test sets its fields. Frames are 1/60 s.
class RaceStartWorld : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static constexpr const char* CAR_RUN = "car_run";

    RaceStartWorld() {
        engine.EmplaceService<eng::PhysicsWorld>();
        engine.EmplaceService<eng::TweenSystem>();
        GameManager::instance = manager.get();
        engine.RegisterScene("Race", [this](eng::Scene& scene) { Build(scene); });
        engine.LoadSceneNow("Race");
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    double Now() { return engine.Clock().time; }

    // What the start press does to the pieces here.
    void PressStart() {
        manager->gp = GamePhase::Start;
        manager->playUI->ShowTrafficLightsPanel();
    }
    eng::GameObject& Light(size_t index) const { return *lights->lights->Child(index); }
    size_t ChildCount(const eng::Ref<eng::GameObject>& object) const { return object->Parent()->ChildCount(); }

    app::GameProcess process;
    std::unique_ptr<GameManager> manager = std::make_unique<GameManager>();
    eng::Engine engine;
    TrafficLightsPlane* lights = nullptr;
    Player* player = nullptr;
    PlayerMove* move = nullptr;
    eng::RigidBody* body = nullptr;
    eng::GameObject* pivot = nullptr;
    eng::Animator* model = nullptr;
    AiCar* opponent = nullptr;
    AiCar* parked = nullptr;       // an opponent on an inactive object
    AiCar* switchedOff = nullptr;  // an opponent whose component is off, on an active object

private:
    void Build(eng::Scene& scene) {
        BuildCar(scene);
        scenes::PlaySceneParts parts{scene, manager.get()};
        parts.race = scenes::PlaySceneRace{.car = {1, "Street Coupe", 3}};  // no game data here
        parts.canvas = scene.CreateObject("Canvas");
        parts.canvas->AddComponent<eng::Canvas>();
        parts.playUI = parts.canvas->AddComponent<PlayUI>();
        manager->playUI = parts.playUI;
        scenes::BuildPlayOpponent(parts);
        scenes::BuildPlayCamera(parts);
        scenes::BuildPlayLights(parts);
        lights = parts.playUI->trafficLightsPanel->GetComponent<TrafficLightsPlane>();
        opponent = manager->aiSpace->Child(0)->GetComponent<AiCar>();
        eng::GameObject* spare = scene.CreateObject("spare", manager->aiSpace.get());
        parked = spare->AddComponent<AiCar>();
        spare->SetActive(false);
        eng::GameObject* idle = scene.CreateObject("idle", manager->aiSpace.get());
        switchedOff = idle->AddComponent<AiCar>();
        switchedOff->SetEnabled(false);
    }

    void BuildCar(eng::Scene& scene) {
        eng::GameObject* carrier = scene.CreateObject("carrier");
        eng::GameObject* car = scene.CreateObject("car", carrier);
        car->localPosition = eng::Vec3(0.0f, 0.5f, 0.0f);
        body = car->AddComponent<eng::RigidBody>();
        body->SetUseGravity(false);
        car->AddComponent<eng::BoxCollider>();
        pivot = scene.CreateObject("pivot", car);
        pivot->localRotation = eng::Euler(0.0f, 3.0f, 0.0f);
        model = scene.CreateObject("model", pivot)->AddComponent<eng::Animator>();
        model->AddClip({CAR_RUN, true, "", {}});
        player = car->AddComponent<Player>();
        player->tailFx = Effect(scene, car, "tail");
        player->wheelPrint = Effect(scene, car, "wheel_print");
        player->wheelDust = Effect(scene, car, "wheel_dust");
        move = car->AddComponent<PlayerMove>();
        manager->player = player;
        manager->playerMove = move;
    }

    static eng::GameObject* Effect(eng::Scene& scene, eng::GameObject* car, const char* name) {
        eng::GameObject* holder = scene.CreateObject(std::string(name) + "_holder", car);
        eng::GameObject* effect = scene.CreateObject(name, holder);
        effect->SetActive(false);
        return effect;
    }
};
