#pragma once
#include "platform/core/Component.h"

// Spawns effects from templates at the root of the scene.
class EffectsManage : public eng::Component {
public:
    eng::Ref<eng::GameObject> novaFxPrefab;

    // A copy of the template at the root of the scene, with the template's world position and
    // rotation; null without a template.
    eng::GameObject* CreateEffect(const eng::Ref<eng::GameObject>& prefab);
    eng::GameObject* CreateNovaFx();
};
