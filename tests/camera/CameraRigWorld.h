/*
 * Builds a small world in which the play scene's own camera rig follows a bare car, stepped at a
 * fixed frame length. The constructor loads the scene and runs one frame, so a test starts with
 * the rig in place, then changes the phase or the car and reads the nested camera objects.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/GameProcess.h"
#include "camera/CameraManage.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/GameManager.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/fx/Camera.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "scenes/PlayScene.h"
#include "scenes/PlaySceneCamera.h"

// The camera rig of the play scene around a bare car (car object with Player and PlayerMove,
// a body pivot below it), with a flow controller that is not on any object: the test sets its
// phase and fields directly. Frames are 1/60 s.
class CameraRigWorld : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60.0;
    static inline const eng::Vec3 CAR_START{0.0f, 0.5f, 0.0f};

    CameraRigWorld() {
        engine.EmplaceService<eng::PhysicsWorld>();
        engine.EmplaceService<eng::TweenSystem>();
        // Set before the scene loads, so that components created by Build can find the manager
        // from the start.
        GameManager::instance = manager.get();
        engine.RegisterScene("Rig", [this](eng::Scene& scene) { Build(scene); });
        engine.LoadSceneNow("Rig");
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(FRAME);
    }
    // Adding 0.5 rounds to the nearest frame, where the cast alone would turn 11.999 into 11; 0.2
    // s gives 12 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    void Phase(GamePhase phase) { manager->gp = phase; }

    eng::GameObject& Camera() const { return camera->cameraMain->Owner(); }
    // The camera sits inside nested parents, so its localPosition leaves out the shake, which
    // moves a parent.
    eng::GameObject& Pulse() const { return *Camera().Parent(); }
    eng::GameObject& Shake() const { return *Pulse().Parent(); }
    eng::GameObject& Rig() const { return camera->Owner(); }

    // Members are destroyed in reverse order: the engine and its scene go before the manager and
    // the process.
    app::GameProcess process;
    std::unique_ptr<GameManager> manager = std::make_unique<GameManager>();
    eng::Engine engine;
    CameraManage* camera = nullptr;
    eng::GameObject* car = nullptr;
    eng::GameObject* pivot = nullptr;
    PlayerMove* move = nullptr;

private:
    void Build(eng::Scene& scene) {
        car = scene.CreateObject("car");
        car->localPosition = CAR_START;
        car->AddComponent<eng::RigidBody>()->SetUseGravity(false);
        pivot = scene.CreateObject("pivot", car);
        manager->player = car->AddComponent<Player>();
        move = car->AddComponent<PlayerMove>();
        manager->playerMove = move;
        // The car reaches the camera builder only through the manager, so the manager's player
        // fields are filled first.
        scenes::PlaySceneParts parts{scene, manager.get()};
        scenes::BuildPlayCamera(parts);
        camera = manager->cameraManage.get();
    }
};

inline void ExpectNear(const eng::Vec3& actual, const eng::Vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negative are the same rotation, hence the absolute value. For unit
// quaternions the default tolerance allows about half a degree.
inline bool SameRotation(const eng::Quat& a, const eng::Quat& b, float tolerance = 1e-5f) {
    return std::fabs(glm::dot(a, b)) > 1.0f - tolerance;
}
