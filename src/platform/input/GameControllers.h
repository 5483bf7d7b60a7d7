#pragma once
#include <cstdint>
#include <vector>

#include "platform/input/InputSource.h"

union SDL_Event;

namespace eng {

// Game controllers through SDL's controller API, as a source of HUD presses: each button
// press becomes a tap on the control ControllerControls names, the path a keyboard shortcut
// takes, so the HUD sees the press of a finger in the frame the button went down. Controllers
// are opened when SDL reports them (those plugged in at the start included) and closed when
// they are pulled out; a trigger counts as pressed past half way.
//
// Rumble(level) shakes every open controller that can, once per haptic pulse: the haptics
// service calls it beside the phone's vibrator, behind the same switch.
class GameControllers : public InputSource {
public:
    GameControllers();
    ~GameControllers() override;
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Returns whether the event is one this source takes (a controller's).
    bool HandleEvent(const SDL_Event& event);
    void Poll(Input& input, std::deque<InputEvent>& out) override;

    int OpenCount() const { return static_cast<int>(open_.size()); }

    // 0 light, 1 medium, 2 (or more) heavy; on every open controller of every live source.
    static void Rumble(int level);

private:
    // SDL keeps the opened controller itself, found again by its instance id.
    struct Open {
        int32_t instanceId = 0;
        bool triggerHeld[2] = {false, false};
    };

    void Added(int deviceIndex);
    void Removed(int32_t instanceId);
    void Press(const char* buttonName);
    void Trigger(int32_t instanceId, int side, int16_t value);
    void RumbleOpen(int level);

    bool ready_ = false;
    std::vector<Open> open_;
    std::vector<InputEvent> pending_;
};

}  // namespace eng
