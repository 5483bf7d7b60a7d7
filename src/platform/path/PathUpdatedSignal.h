#pragma once
#include <functional>
#include <vector>

#include "platform/core/Ref.h"

namespace eng {

// Callbacks run when a path changes. Each belongs to a subscriber (the object or component
// it touches) and is skipped and dropped once that subscriber has been destroyed, so a dead
// follower is never called. A copy starts with no subscribers: a subscription is to one path.
class PathUpdatedSignal {
public:
    using Id = int;

    PathUpdatedSignal() = default;
    PathUpdatedSignal(const PathUpdatedSignal&) {}
    PathUpdatedSignal& operator=(const PathUpdatedSignal&) = delete;

    Id Subscribe(Lifetime* subscriber, std::function<void()> fn);
    // Unknown or already removed ids are ignored.
    void Unsubscribe(Id id);
    // Callbacks may subscribe and unsubscribe; those added during the call run from the next.
    void Notify();
    size_t SubscriberCount() const;

private:
    struct Subscription {
        Id id;
        Ref<Lifetime> subscriber;
        std::function<void()> fn;
    };
    const Subscription* Find(Id id) const;

    std::vector<Subscription> subscriptions_;
    Id nextId_ = 1;
};

}  // namespace eng
