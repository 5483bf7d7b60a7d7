/*
 * Keeps the enabled flag in step with the OnEnable and OnDisable hooks, and passes routines and
 * timed calls to the current engine with this component as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace eng {

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Awake or on an inactive object only the flag changes; the engine reads it when it
    // later sends OnEnable.
    if (!awoken_ || !owner_->ActiveInHierarchy()) return;
    if (enabled && !enabledInTree_) {
        // The engine passes over disabled components when it runs starts, so one enabled later has
        // to ask for another round.
        if (Scene* scene = owner_->OwnerScene()) scene->OwnerEngine().OnStartsPending();
        enabledInTree_ = true;
        OnEnable();
    } else if (!enabled && enabledInTree_) {
        enabledInTree_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::StartRoutine(Routine routine, const std::string& name) {
    Engine::Current().StartRoutine(this, std::move(routine), name);
}

void Component::StopRoutines(const std::string& name) {
    if (name.empty()) return;
    Engine::Current().StopRoutines(this, &name);
}

void Component::StopAllRoutines() { Engine::Current().StopRoutines(this, nullptr); }

void Component::Invoke(const std::string& name, double seconds, std::function<void()> fn) {
    Engine::Current().AddInvoke(this, name, seconds, std::move(fn));
}

bool Component::IsInvoking(const std::string& name) const { return Engine::Current().IsInvoking(this, name); }

void Component::CancelInvoke(const std::string& name) { Engine::Current().CancelInvoke(this, name); }

}  // namespace eng
