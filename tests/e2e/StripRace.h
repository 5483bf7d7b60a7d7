#pragma once
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"

class PlayerMove;
class Player;
namespace eng {
class BufferAudioBackend;
class ScriptedInputSource;
class SettingsStore;
}  // namespace eng

namespace e2e {

// One trace event as the game emitted it.
struct TracedEvent {
    double t = 0.0;
    std::string kind;
    eng::TraceFields fields;

    double Number(const std::string& field) const;
    std::string Text(const std::string& field) const;  // "" when it has none
    bool Flag(const std::string& field) const;         // false when it has none
};

// The whole game headless in this process, from the start scene, as the program runs it:
// every engine service, the game's scenes, and a built-in autoplay player pressing the HUD
// through the input service. Trace events are kept, and the race's car can be looked at.
class StripRace {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    // A listening race mixes at half the usual rate: every sound of the race is well inside
    // it, and the tests hear twice as fast.
    static constexpr int LISTENING_RATE = 22050;

    // `level` picks the car (level N races car N). The presses of a --script text may join or
    // stand in for the player (an empty `autoplay`). A race that listens mixes its sound into
    // memory, in step with game time (Sound()).
    StripRace(const std::string& autoplay, int level, const std::string& script = "", bool listen = false);
    ~StripRace();
    StripRace(const StripRace&) = delete;
    StripRace& operator=(const StripRace&) = delete;

    void Seconds(double seconds);
    // Runs until the condition holds or `seconds` pass; whether it held.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds) {
        for (double t = 0.0; t < seconds; t += FRAME) {
            if (condition()) return true;
            engine.Frame(FRAME);
        }
        return condition();
    }

    std::vector<TracedEvent> Events(const std::string& kind) const;
    PlayerMove* Move() const;
    Player* Car() const;
    // What the race sounded like so far; null unless it listens.
    eng::BufferAudioBackend* Sound() const { return sound_; }
    // The settings the game reads, before and during the race.
    eng::SettingsStore& Settings() const { return *settings_; }
    // Presses of the test's own, beside the autoplay player's.
    eng::ScriptedInputSource& Script() const { return *script_; }
    double Now() { return engine.Clock().time; }

    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine;
    std::vector<TracedEvent> trace;

private:
    eng::BufferAudioBackend* sound_ = nullptr;
    eng::SettingsStore* settings_ = nullptr;
    eng::ScriptedInputSource* script_ = nullptr;
};

}  // namespace e2e
