#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace eng {

class GameObject;
class Collider;

// The per-frame and per-step hooks a component type overrides; the engine calls a hook only on
// the components that have it, so the many that have none of them cost nothing per frame.
enum ComponentHook : uint8_t {
    HOOK_FIXED_UPDATE = 1,
    HOOK_UPDATE = 2,
    HOOK_LATE_UPDATE = 4,
    HOOK_ALL = HOOK_FIXED_UPDATE | HOOK_UPDATE | HOOK_LATE_UPDATE,
};

// A behaviour placed on a scene object. The engine calls the hooks in the frame order that
// Engine.h writes down. Every component type must be copyable, so templates can be copied.
class Component : public Lifetime {
public:
    Component() = default;
    // A copy keeps the tuned state but not the identity: no owner, no hooks run yet.
    Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& Owner() const { return *owner_; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active with all its ancestors.
    bool IsActiveAndEnabled() const;
    // Destroyed in this stage and gone at its end: no longer found on its object.
    bool IsDestroyPending() const { return destroyPending_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Stepped routines, run side by side; a name lets StopRoutines end them (an empty name
    // stops nothing). A routine runs at once up to its first wait. It is not started, and a
    // log line says so, while the object is inactive, since deactivation ends routines.
    void StartRoutine(Routine routine, const std::string& name = "");
    void StopRoutines(const std::string& name);
    void StopAllRoutines();

    // Timed calls by name: fn runs once after the delay, in the frame stage after Update.
    void Invoke(const std::string& name, double seconds, std::function<void()> fn);
    bool IsInvoking(const std::string& name) const;
    void CancelInvoke(const std::string& name);

private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool enabledInTree_ = false;  // OnEnable has been sent and OnDisable not since
    uint32_t routineCount_ = 0;   // routines started and not yet removed, so most stops cost nothing
    uint8_t hooks_ = HOOK_ALL;    // ComponentHook bits of its type
    std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

// The hooks T overrides: where T (or a base below Component) declares none, &T::Update is
// still Component's own.
template <class T>
constexpr uint8_t HooksOf() {
    using Hook = void (Component::*)();
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= HOOK_FIXED_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= HOOK_LATE_UPDATE;
    return hooks;
}

}  // namespace eng

#include "platform/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace eng
