#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/GameProcess.h"
#include "car/PathFollower.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "car/Wheel.h"
#include "data/CarRankData.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

// The real play scene, headless, with the program's engine services on a fresh data folder
// and the shipped game data, racing the car of `level`. Each Step is one frame of exactly one
// physics step, so speeds set between steps are what the gear model measures.
class CarWorld {
public:
    static constexpr double STEP = eng::Engine::FIXED_STEP;

    explicit CarWorld(int level = 3);
    CarWorld(const CarWorld&) = delete;
    CarWorld& operator=(const CarWorld&) = delete;

    void Step(int count = 1);
    void Run(double seconds) { Step(static_cast<int>(seconds / STEP + 0.5)); }
    // What the start lights do at green: phase Play and the car let go along the track.
    void Release();
    // The car moving forward at exactly this speed, as the gear model measures it.
    void SetSpeed(float kmh);
    static const CarRankData& Band(int gear) { return G::dc.gd->carRankDatasDict.at(gear); }
    bool Logged(const std::string& part) const;

    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .captureLog = true}};
    eng::Engine engine;
    GameManager* gm = nullptr;
    PlayerMove* move = nullptr;
    Player* player = nullptr;
    eng::RigidBody* body = nullptr;
    PathFollower* follower = nullptr;
    std::array<Wheel*, 4> wheels{};  // front left, front right, back left, back right
};
