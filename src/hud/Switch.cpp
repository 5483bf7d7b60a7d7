#include "hud/Switch.h"

#include "platform/core/GameObject.h"
#include "services/AudioManager.h"

namespace eng {

void Switch::Awake() { img = GetComponent<Image>(); }

void Switch::Toggle() {
    if (AudioManager::instance) AudioManager::instance->Tap();
    IsOn = !IsOn;
    if (img) img->sprite = IsOn ? spOn : spOff;
}

}  // namespace eng
