#pragma once
#include <vector>

#include "hud/Switch.h"
#include "platform/core/Component.h"

// The settings panel: sound and vibration switches kept in the settings store under "Audio"
// and "Haptics" (1 on, 0 off), which the sound and haptic services read before every use.
// It sits on the panel's root object; the first time the panel is shown in a scene it brings
// the switches in line with what is stored.
//
// The toggles only write the store; each switch button runs its Switch::Toggle too.
//
// The ghost switch keeps "Ghost" (on unless stored 0): off, the ghost of the level's best race
// leaves the race at once and the next races have none.
//
// Below them, the switches of the options in AccessOptions, each kept under its own key, off
// until stored 1; they are brought in line without a click.
class SettingsUI : public eng::Component {
public:
    struct Option {
        const char* key = nullptr;
        eng::Ref<Switch> view;
    };

    eng::Ref<Switch> audioSwitch;
    eng::Ref<Switch> hapticsSwitch;
    eng::Ref<Switch> ghostSwitch;
    std::vector<Option> options;

    void Start() override;

    void Show();
    void Hide();
    void ToggleAudio();
    void ToggleHaptics();
    void ToggleGhost();
    // Stores 1 or 0 under the option's key, the other way from what it holds.
    void ToggleOption(const char* key);

private:
    bool audioOn = true;
    bool hapticsOn = true;
};
