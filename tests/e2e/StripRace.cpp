/*
 * Runs the game inside the test process and records what it traces. The constructor hooks the
 * trace listener, builds the engine services, adds the players and loads the start scene; the
 * caller then advances game time frame by frame. Events picks from the kept trace, while Move and
 * Car look up the current GameManager at each call. The listener is one shared hook that captures
 * this object, so two races must not be alive together.
 */
#include "e2e/StripRace.h"

#include <gtest/gtest.h>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/EngineServices.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/BufferAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"
#include "scenes/GameScenes.h"

namespace e2e {

// Integers are widened, so a stored 3 reads as 3.0. A missing field or another type gives -1.0,
// the same as a real -1.
double TracedEvent::Number(const std::string& field) const {
    for (const auto& [name, value] : fields) {
        if (name != field) continue;
        if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
        if (const auto* d = std::get_if<double>(&value)) return *d;
    }
    return -1.0;
}

std::string TracedEvent::Text(const std::string& field) const {
    for (const auto& [name, value] : fields)
        if (name == field)
            if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return "";
}

bool TracedEvent::Flag(const std::string& field) const {
    for (const auto& [name, value] : fields)
        if (name == field)
            if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    return false;
}

StripRace::StripRace(const std::string& autoplay, int level, const std::string& script, bool listen) {
    // Hooked before the services and the scene are set up, so events traced during start-up are
    // kept too.
    eng::Trace::SetListener([this](const std::string& kind, const eng::TraceFields& fields) {
        trace.push_back({engine.Clock().time, kind, fields});
    });
    app::RunConfig config;
    config.dataDir = (folder.Path() / "data").string();
    config.recordSoundRate = listen ? LISTENING_RATE : 0;
    const app::GameServices services = app::BuildEngineServices(engine, config);
    services.settings->SetInt(G::LEVEL, level);
    settings_ = services.settings;
    script_ = services.script;
    if (listen) sound_ = dynamic_cast<eng::BufferAudioBackend*>(&services.audio->Backend());
    if (!autoplay.empty()) services.input->EmplaceSource<app::AutoPlayDriver>(app::AutoPlayers::Make(autoplay));
    std::string error;
    if (!services.script->AddScript(script, error)) ADD_FAILURE() << "the script: " << error;
    scenes::RegisterGameScenes(engine);
    engine.LoadSceneNow(scenes::START_SCENE);
}

// The members are destroyed after this body, `trace` before `engine`, so an event traced while the
// engine goes down would otherwise land in a dead vector.
StripRace::~StripRace() { eng::Trace::SetListener(nullptr); }

void StripRace::Seconds(double seconds) {
    // Whole frames only: 0.02 s runs two.
    for (double t = 0.0; t < seconds; t += FRAME) engine.Frame(FRAME);
}

std::vector<TracedEvent> StripRace::Events(const std::string& kind) const {
    std::vector<TracedEvent> found;
    for (const TracedEvent& event : trace)
        if (event.kind == kind) found.push_back(event);
    return found;
}

PlayerMove* StripRace::Move() const {
    const GameManager* game = GameManager::instance.get();
    return game ? game->playerMove.get() : nullptr;
}

Player* StripRace::Car() const {
    const GameManager* game = GameManager::instance.get();
    return game ? game->player.get() : nullptr;
}

}  // namespace e2e
