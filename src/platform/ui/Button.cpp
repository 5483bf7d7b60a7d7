/*
 * Holds each button in one static list from construction to destruction, and runs the click
 * handlers.
 */
#include "platform/ui/Button.h"

#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace eng {
namespace {
// Built on first use, so it is ready even for a button made during static initialisation.
std::vector<Button*>& Registry() {
    static std::vector<Button*> buttons;
    return buttons;
}
}  // namespace

Button::Button() { Registry().push_back(this); }

Button::Button(const Button& other)
    : Component(other),
      controlName(other.controlName),
      interactable(other.interactable),
      clickOnPress(other.clickOnPress),
      listeners_(other.listeners_) {
    // Copying does not run the default constructor, so the copy has to register itself to be found
    // by name.
    Registry().push_back(this);
}

Button::~Button() { std::erase(Registry(), this); }

const std::vector<Button*>& Button::Existing() { return Registry(); }

void Button::AddListener(std::function<void()> handler) {
    // With bound false, Click does not take the null target for one that is gone.
    listeners_.push_back(Listener{nullptr, false, [handler = std::move(handler)](Lifetime*) { handler(); }});
}

void Button::Click() {
    // A handler may add listeners or destroy this button: call a copy of the list.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        Lifetime* target = listener.target.get();
        // Null means a lost target only for a bound listener; a plain function is still called.
        if (listener.bound && !target) continue;
        listener.call(target);
    }
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

}  // namespace eng
