#pragma once
#include "platform/core/Component.h"

namespace eng {

// Settings for a whole branch of the HUD: its opacity multiplies down the tree, and it can keep
// the branch from catching the pointer or from being pressed. Disabled groups count for nothing.
class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha_; }
    // Kept in [0, 1]; a value that is not a number counts as 0.
    void SetAlpha(float alpha);

    // Product of the alphas of the groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& object);
    // False when a group on the object or an ancestor stops raycasts.
    static bool AllowsRaycasts(const GameObject& object);
    // False when a group on the object or an ancestor is not interactable.
    static bool AllowsInteraction(const GameObject& object);

private:
    float alpha_ = 1.0f;
};

}  // namespace eng
