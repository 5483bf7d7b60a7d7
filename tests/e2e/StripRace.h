#pragma once
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"

class PlayerMove;
class Player;

namespace e2e {

// One trace event as the game emitted it.
struct TracedEvent {
    double t = 0.0;
    std::string kind;
    eng::TraceFields fields;

    double Number(const std::string& field) const;
};

// The whole game headless in this process, from the start scene, as the program runs it:
// every engine service, the game's scenes, and a built-in autoplay player pressing the HUD
// through the input service. Trace events are kept, and the race's car can be looked at.
class StripRace {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    // `level` picks the car (level N races car N). The presses of a --script text may join or
    // stand in for the player (an empty `autoplay`).
    StripRace(const std::string& autoplay, int level, const std::string& script = "");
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
    double Now() { return engine.Clock().time; }

    StoreTempFolder folder;
    app::GameProcess process{{.assets = SHIFTLINE_SOURCE_ASSETS, .seed = 1, .quiet = true}};
    eng::Engine engine;
    std::vector<TracedEvent> trace;
};

}  // namespace e2e
