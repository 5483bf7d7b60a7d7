#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/AutoPlayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/ScriptedInputSource.h"

namespace app {

// Runs an autoplay player as an input source of the Input service: in each frame's input
// slot it looks at the HUD and the race and turns the player's decisions into taps, which
// the Input service resolves to the controls' screen centres in the same slot.
//
// Flow controls come first, by what the HUD shows: "start" on the start screen, the player's
// reward control on the victory panel, "retry" on the fail panel. Otherwise the player gets
// the race, when it can be read.
class AutoPlayDriver : public eng::InputSource {
public:
    using RaceReader = std::function<std::optional<RaceView>()>;

    explicit AutoPlayDriver(std::unique_ptr<AutoPlayer> player, RaceReader readRace = ReadRaceView);

    void Poll(eng::Input& input, std::deque<eng::InputEvent>& out) override;

private:
    void Decide();

    std::unique_ptr<AutoPlayer> player_;
    RaceReader readRace_;
    eng::ScriptedInputSource presses_;
    HudPresser hud_{presses_};
    uint64_t sceneLoads_ = 0;
};

}  // namespace app
