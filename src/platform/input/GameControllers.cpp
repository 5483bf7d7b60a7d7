/*
 * Turns SDL controller events into taps on HUD controls and sends rumble to open controllers.
 * HandleEvent sorts events into connection, button and trigger changes; presses collect in
 * pending_ until Poll hands them over. Poll also drains controller events from SDL's queue itself,
 * so it works whether or not someone else calls HandleEvent. The constructor and destructor enter
 * and remove each object in a shared list, which is how the static Rumble reaches them.
 */
#include "platform/input/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/ControllerButtons.h"

namespace eng {
namespace {
constexpr int DRAIN_BATCH = 16;
// Past half way: a trigger resting a little off zero is not a press.
constexpr int16_t TRIGGER_PRESSED = 16384;

struct RumbleStrength {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};
// Light, medium, heavy: from a tick to a thump, as the phone's three pulses feel.
constexpr std::array<RumbleStrength, 3> STRENGTHS = {
    {{0x2000, 0x5000, 40}, {0x5000, 0x9000, 70}, {0xC000, 0xFFFF, 140}}};

// Holds plain pointers, not ownership; the destructor must take its object out, or Rumble would
// call a dead one.
std::vector<GameControllers*>& Live() {
    static std::vector<GameControllers*> live;
    return live;
}

std::string NameOf(SDL_GameController* controller) {
    const char* name = controller ? SDL_GameControllerName(controller) : nullptr;
    // SDL may have no name for a controller, and a std::string must not be built from null.
    return name ? name : "a game controller";
}
}  // namespace

GameControllers::GameControllers() {
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_) Log(std::string("game controllers are off for this run: ") + SDL_GetError());
    Live().push_back(this);
}

GameControllers::~GameControllers() {
    std::erase(Live(), this);
    // Controllers are closed while the subsystem is still up. It is quit only if its start
    // succeeded, because SDL counts starts and quits.
    for (const Open& open : open_) SDL_GameControllerClose(SDL_GameControllerFromInstanceID(open.instanceId));
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool GameControllers::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        // For an added device SDL passes a device index, for a removed one an instance id.
        case SDL_CONTROLLERDEVICEADDED: Added(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Removed(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
            Press(SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button)));
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) Trigger(event.caxis.which, 0, event.caxis.value);
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) Trigger(event.caxis.which, 1, event.caxis.value);
            return true;
        // Other controller events, such as button releases, are claimed without any effect.
        default: return event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERSENSORUPDATE;
    }
}

void GameControllers::Added(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts repeated opens of one controller, while Removed closes it once, so a device
    // already in the list isn't opened again.
    const bool known = std::any_of(open_.begin(), open_.end(), [id](const Open& o) { return o.instanceId == id; });
    if (known) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log(std::string("a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    open_.push_back(Open{id, {false, false}});
    Log("game controller connected: " + NameOf(controller));
}

void GameControllers::Removed(int32_t instanceId) {
    auto it =
        std::find_if(open_.begin(), open_.end(), [instanceId](const Open& o) { return o.instanceId == instanceId; });
    if (it == open_.end()) return;
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(instanceId);
    // The name is read before closing, since the controller pointer is no longer valid afterwards.
    Log("game controller disconnected: " + NameOf(controller));
    SDL_GameControllerClose(controller);
    open_.erase(it);
}

void GameControllers::Press(const char* buttonName) {
    if (!buttonName) return;
    std::vector<std::string> controls = ControllerControls(buttonName);
    // A button without controls leaves nothing behind. The final false becomes the tap's
    // reportMissing, so a press with no matching control on screen isn't logged.
    if (!controls.empty()) pending_.push_back(InputEvent::TapOn(TapRequest{std::move(controls), std::nullopt, false}));
}

void GameControllers::Trigger(int32_t instanceId, int side, int16_t value) {
    auto it =
        std::find_if(open_.begin(), open_.end(), [instanceId](const Open& o) { return o.instanceId == instanceId; });
    if (it == open_.end()) return;
    bool& held = it->triggerHeld[side];
    const bool pressed = value >= TRIGGER_PRESSED;
    // Only the crossing counts: values 10000, 20000, 30000, 12000, 17000 give presses at 20000 and
    // 17000. Without held, every movement of a pulled trigger would tap again.
    if (pressed && !held) Press(side == 0 ? "lefttrigger" : "righttrigger");
    held = pressed;
}

void GameControllers::Poll(Input& /*input*/, std::deque<InputEvent>& out) {
    if (ready_) {
        SDL_PumpEvents();
        SDL_Event events[DRAIN_BATCH];
        int count = 0;
        // Takes only events in the controller range out of the queue and leaves the rest for other
        // readers. The batches repeat until none is left, or until SDL reports an error with a
        // negative count.
        while ((count = SDL_PeepEvents(events, DRAIN_BATCH, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                       SDL_CONTROLLERSENSORUPDATE)) > 0)
            for (int i = 0; i < count; ++i) HandleEvent(events[i]);
    }
    for (InputEvent& event : pending_) out.push_back(std::move(event));
    pending_.clear();
}

void GameControllers::Rumble(int level) {
    for (GameControllers* source : Live()) source->RumbleOpen(level);
}

void GameControllers::RumbleOpen(int level) {
    // Levels outside the table go to its nearest end: -1 rumbles as 0, 5 as 2.
    const RumbleStrength& strength = STRENGTHS[static_cast<size_t>(std::clamp(level, 0, 2))];
    for (const Open& open : open_) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(open.instanceId);
        if (controller && SDL_GameControllerHasRumble(controller))
            SDL_GameControllerRumble(controller, strength.low, strength.high, strength.milliseconds);
    }
}

}  // namespace eng
