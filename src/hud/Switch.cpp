#include "hud/Switch.h"

#include "platform/core/GameObject.h"
#include "services/AudioManager.h"

void Switch::Awake() { img = GetComponent<eng::Image>(); }

void Switch::Toggle() {
    AudioManager::TapIfPresent();
    IsOn = !IsOn;
    if (img) img->sprite = IsOn ? spOn : spOff;
}
