#pragma once
#include <SDL.h>

// A game controller made with SDL's virtual joystick driver: every button and axis of the
// controller API, a rumble motor that counts what it is asked, and plugging in and out.
class VirtualPad {
public:
    struct Rumble {
        int count = 0;
        Uint16 low = 0;
        Uint16 high = 0;
    };

    // SDL's joystick subsystem must be up (a GameControllers source brings it up).
    VirtualPad() { Plug(); }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool Plugged() const { return joystick_ != nullptr; }
    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1u;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
        desc.name = "Shiftline test pad";
        desc.userdata = &rumble;
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) {
            auto* r = static_cast<Rumble*>(userdata);
            *r = Rumble{r->count + 1, low, high};
            return 0;
        };
        index_ = SDL_JoystickAttachVirtualEx(&desc);
        joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    }
    void Unplug() {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

    void SetButton(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }

    Rumble rumble;

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};
