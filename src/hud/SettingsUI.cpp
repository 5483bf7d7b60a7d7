#include "hud/SettingsUI.h"

#include "car/Ghost.h"
#include "flow/Names.h"
#include "flow/Reach.h"
#include "hud/PlayUI.h"
#include "platform/core/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "services/AccessOptions.h"

namespace {

// Reads a stored state (nothing stored counts as on, and only 1 is on) and turns the switch,
// which starts on, off to match.
bool LoadSwitch(const char* key, const eng::Ref<Switch>& view) {
    const bool on = eng::SettingsStore::Current().GetInt(key, 1) == 1;
    if (!on) view->Toggle();
    return on;
}

// Flips a state and stores it as 1 or 0, leaving the flush to the store's own saves.
void Flip(bool& state, const char* key) {
    state = !state;
    eng::SettingsStore::Current().SetInt(key, state ? 1 : 0);
}

}  // namespace

void SettingsUI::Start() {
    audioOn = LoadSwitch(G::AUDIO, audioSwitch);
    hapticsOn = LoadSwitch(G::HAPTICS, hapticsSwitch);
    if (ghostSwitch) ghostSwitch->Show(Ghost::SwitchedOn());
    for (const Option& option : options)
        if (option.view) option.view->Show(AccessOptions::IsOn(option.key));
}

// The race waits while the player is in the settings.
void SettingsUI::Show() {
    Owner().SetActive(true);
    if (PlayUI* hud = Reach::Hud()) hud->HoldRaceForSettings(true);
}

void SettingsUI::Hide() {
    Owner().SetActive(false);
    if (PlayUI* hud = Reach::Hud()) hud->HoldRaceForSettings(false);
}

void SettingsUI::ToggleAudio() { Flip(audioOn, G::AUDIO); }

void SettingsUI::ToggleHaptics() { Flip(hapticsOn, G::HAPTICS); }

void SettingsUI::ToggleGhost() { eng::SettingsStore::Current().SetInt(Ghost::SWITCH, Ghost::SwitchedOn() ? 0 : 1); }

void SettingsUI::ToggleOption(const char* key) {
    eng::SettingsStore::Current().SetInt(key, AccessOptions::IsOn(key) ? 0 : 1);
}
