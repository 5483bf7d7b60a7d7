#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

namespace eng {

void Button::AddListener(std::function<void()> handler) {
    listeners_.push_back(Listener{nullptr, false, [handler = std::move(handler)](Lifetime*) { handler(); }});
}

void Button::Click() {
    // A handler may add listeners or destroy this button: call a copy of the list.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        Lifetime* target = listener.target.get();
        if (listener.bound && !target) continue;
        listener.call(target);
    }
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

}  // namespace eng
