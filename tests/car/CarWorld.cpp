#include "car/CarWorld.h"

#include <cmath>

#include "app/EngineServices.h"
#include "flow/Names.h"
#include "platform/store/SettingsStore.h"
#include "scenes/GameScenes.h"

CarWorld::CarWorld(int level) {
    app::RunConfig config;
    config.dataDir = (folder.Path() / "data").string();
    app::BuildEngineServices(engine, config);
    eng::SettingsStore::Current().SetInt(G::LEVEL, level);
    scenes::RegisterGameScenes(engine);
    engine.LoadSceneNow(Scenes::PLAY_SCENE);
    Step();
    gm = GameManager::instance.get();
    move = gm->playerMove.get();
    player = gm->player.get();
    body = move->GetComponent<eng::RigidBody>();
    follower = player->GetComponentInParent<PathFollower>();
    wheels = {move->wheelFLCollider.get(), move->wheelFRCollider.get(), move->wheelBLCollider.get(),
              move->wheelBRCollider.get()};
}

void CarWorld::Step(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(STEP);
}

void CarWorld::Release() {
    gm->gp = GamePhase::Play;
    body->SetConstraints(eng::Freeze::ROTATION_Y | eng::Freeze::ROTATION_Z);
}

void CarWorld::SetSpeed(float kmh) {
    // The metres per second whose product with speedCurve is exactly kmh, if a float has it,
    // else the nearest above, so the car is never a hair under a band that starts at kmh.
    float v = kmh / move->speedCurve;
    for (int i = 0; i < 8 && v * move->speedCurve != kmh; ++i)
        v = std::nextafter(v, v * move->speedCurve < kmh ? INFINITY : 0.0f);
    if (v * move->speedCurve < kmh) v = std::nextafter(v, INFINITY);
    body->SetVelocity(eng::Vec3(0.0f, 0.0f, v));
}

bool CarWorld::Logged(const std::string& part) const {
    for (const std::string& line : eng::LogSink::Captured())
        if (line.find(part) != std::string::npos) return true;
    return false;
}
