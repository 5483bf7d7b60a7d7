#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"

namespace eng {

// A pressable HUD element: a press and a release of one pointer over it, with nothing caught
// above it, calls its handlers in the order they were added; a button that clicks on the press
// calls them as the pointer goes down on it instead, and not again at the release. It is
// pressed through the raycast-target graphics on its object and below it.
//
// Handlers bound to a target (a component or an object, with one of its methods) keep the
// target as a Ref: a copy of a template button calls the copy of its target when the target
// is inside the copied tree, the original target otherwise, and nothing once the target is
// gone. A plain function handler is copied as it is, with whatever it captured; bind those on
// the copy after Instantiate.
class Button : public Component {
public:
    // The name scripts and keyboard shortcuts press it by ("start", "gear3", "nitro", ...).
    std::string controlName;
    bool interactable = true;
    // For controls where the moment counts (a gear of the gate, the nitro): a tap acts at once,
    // and a held press does not wait for its release.
    bool clickOnPress = false;

    Button();
    // A copy of a template button is a button of its own, found by name like any other.
    Button(const Button& other);
    ~Button() override;
    // Every button that exists, in any engine, in the order they were made. Finding a control
    // by name walks these few instead of the whole HUD tree, as players look up controls
    // several times a frame.
    static const std::vector<Button*>& Existing();

    template <class T>
    void AddListener(T* target, void (T::*method)());
    template <class T, class Arg>
    void AddListener(T* target, void (T::*method)(Arg), std::decay_t<Arg> argument);
    void AddListener(std::function<void()> handler);
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Calls every handler, as a completed press does.
    void Click();
    // Active and enabled, interactable, and no group above forbids it.
    bool IsInteractable() const;

private:
    struct Listener {
        Ref<Lifetime> target;
        bool bound = false;
        std::function<void(Lifetime*)> call;
    };
    template <class T>
    void Bind(T* target, std::function<void(T&)> call);

    std::vector<Listener> listeners_;
};

template <class T>
void Button::Bind(T* target, std::function<void(T&)> call) {
    static_assert(std::is_base_of_v<Lifetime, T>, "a handler's target is a component or an object");
    listeners_.push_back(
        Listener{Ref<Lifetime>(target), true, [call = std::move(call)](Lifetime* t) { call(*static_cast<T*>(t)); }});
}

template <class T>
void Button::AddListener(T* target, void (T::*method)()) {
    Bind<T>(target, [method](T& t) { (t.*method)(); });
}

template <class T, class Arg>
void Button::AddListener(T* target, void (T::*method)(Arg), std::decay_t<Arg> argument) {
    Bind<T>(target, [method, argument](T& t) { (t.*method)(argument); });
}

}  // namespace eng
