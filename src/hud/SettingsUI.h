#pragma once
#include "hud/Switch.h"
#include "platform/core/Component.h"

// The settings panel: sound and vibration switches kept in the settings store under "Audio"
// and "Haptics" (1 on, 0 off), which the sound and haptic services read before every use.
// It sits on the panel's root object; the first time the panel is shown in a scene it brings
// the switches in line with what is stored.
//
// The toggles only write the store; each switch button runs its Switch::Toggle too.
class SettingsUI : public eng::Component {
public:
    eng::Ref<Switch> audioSwitch;
    eng::Ref<Switch> hapticsSwitch;

    void Start() override;

    void Show();
    void Hide();
    void ToggleAudio();
    void ToggleHaptics();

private:
    bool audioOn = true;
    bool hapticsOn = true;
};
