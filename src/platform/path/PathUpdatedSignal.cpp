/*
 * Keeps callbacks in the order they were subscribed and runs them from a snapshot of ids, so the
 * list can change while a callback is running. Ids come from a counter that only counts up.
 */
#include "platform/path/PathUpdatedSignal.h"

#include <algorithm>

namespace eng {

PathUpdatedSignal::Id PathUpdatedSignal::Subscribe(Lifetime* subscriber, std::function<void()> fn) {
    const Id id = nextId_++;
    subscriptions_.push_back(Subscription{id, Ref<Lifetime>(subscriber), std::move(fn)});
    return id;
}

void PathUpdatedSignal::Unsubscribe(Id id) {
    std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void PathUpdatedSignal::Notify() {
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.subscriber; });
    // Ids, not pointers: a callback that subscribes can make the vector reallocate, and one that
    // unsubscribes shifts the entries behind it. Looking each id up again just before its call
    // also skips those an earlier callback removed.
    std::vector<Id> ids;
    for (const auto& s : subscriptions_) ids.push_back(s.id);
    for (Id id : ids) {
        const Subscription* s = Find(id);
        if (!s || !s->subscriber) continue;
        // A copy: the callback may unsubscribe itself.
        const std::function<void()> fn = s->fn;
        fn();
    }
}

size_t PathUpdatedSignal::SubscriberCount() const {
    return static_cast<size_t>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                             [](const Subscription& s) { return s.subscriber; }));
}

const PathUpdatedSignal::Subscription* PathUpdatedSignal::Find(Id id) const {
    auto it =
        std::find_if(subscriptions_.begin(), subscriptions_.end(), [id](const Subscription& s) { return s.id == id; });
    return it == subscriptions_.end() ? nullptr : &*it;
}

}  // namespace eng
