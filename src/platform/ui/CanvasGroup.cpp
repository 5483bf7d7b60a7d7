/*
 * Combines the settings of the groups that apply to an object. ForEachGroup climbs from the object
 * to its root, and the static queries fold what it visits: alphas by multiplying, switches by a
 * logical and.
 */
#include "platform/ui/CanvasGroup.h"

#include <cmath>

namespace eng {
namespace {
// A disabled group is passed over, but the climb goes on to its ancestors.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (const CanvasGroup* group = o->GetComponent<CanvasGroup>(); group && group->IsEnabled()) visit(*group);
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Clamp01(alpha); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    // Starting at 1 leaves an object without groups opaque; two nested groups of 0.5 give 0.25.
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha_; });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allows = allows && g.blocksRaycasts; });
    return allows;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allows = allows && g.interactable; });
    return allows;
}

}  // namespace eng
