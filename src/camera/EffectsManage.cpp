/*
 * Copies effect templates to the scene root; the nova effect is one fixed template sent through
 * the same path.
 */
#include "camera/EffectsManage.h"

#include "platform/core/Engine.h"

eng::GameObject* EffectsManage::CreateEffect(const eng::Ref<eng::GameObject>& prefab) {
    if (!prefab) return nullptr;
    eng::GameObject* effect = eng::Instantiate(*prefab, nullptr);
    // World pose, as the copy has no parent to place it.
    effect->SetPosition(prefab->Position());
    effect->SetRotation(prefab->Rotation());
    return effect;
}

eng::GameObject* EffectsManage::CreateNovaFx() { return CreateEffect(novaFxPrefab); }
