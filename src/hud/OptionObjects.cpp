/*
 * Matches two lists of objects to one switch at start and each frame, touching only those whose
 * state differs.
 */
#include "hud/OptionObjects.h"

#include "services/AccessOptions.h"

void OptionObjects::Follow() {
    // A null key counts as off.
    const bool on = key && AccessOptions::IsOn(key);
    for (const eng::Ref<eng::GameObject>& object : shownWhenOn)
        if (object && object->ActiveSelf() != on) object->SetActive(on);
    for (const eng::Ref<eng::GameObject>& object : shownWhenOff)
        if (object && object->ActiveSelf() == on) object->SetActive(!on);
}
