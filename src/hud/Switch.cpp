/*
 * Toggle goes through Show, so a click and a stored state set flag and picture alike.
 */
#include "hud/Switch.h"

#include "platform/core/GameObject.h"
#include "services/AudioManager.h"

void Switch::Awake() { img = GetComponent<eng::Image>(); }

void Switch::Toggle() {
    AudioManager::TapIfPresent();
    Show(!IsOn);
}

void Switch::Show(bool on) {
    IsOn = on;
    if (img) img->sprite = IsOn ? spOn : spOff;
}
