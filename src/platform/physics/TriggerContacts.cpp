/*
 * Turns Bullet's contact manifolds into the list of trigger contacts that have just begun. Collect
 * gathers the pairs touching now, keyed by their two ids; Update reports those missing from
 * touching_, then stores the new set for the next call.
 */
#include "platform/physics/TriggerContacts.h"

#include <map>
#include <optional>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

namespace eng::physics {
namespace {
using Key = std::pair<uint64_t, uint64_t>;

// A trigger meets a solid collider that does not move with the same body.
std::optional<TriggerContact> AsTriggerContact(ColliderRecord* a, ColliderRecord* b) {
    if (!a || !b || a->IsTrigger() == b->IsTrigger()) return std::nullopt;
    // Puts the trigger first whichever way round Bullet lists the pair, so a pair has one key.
    if (b->IsTrigger()) std::swap(a, b);
    if (a->body && a->body == b->body) return std::nullopt;
    return TriggerContact{a, b};
}

void Collect(const btPersistentManifold& manifold, std::map<Key, TriggerContact>& touching) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Manifolds also keep points still slightly apart: 0.01 is skipped, 0 or -0.002 counts.
        if (point.getDistance() > 0.0f) continue;
        const auto contact = AsTriggerContact(ColliderAt(manifold.getBody0(), point.m_index0),
                                              ColliderAt(manifold.getBody1(), point.m_index1));
        // A pair touching at several points is entered once.
        if (contact) touching.emplace(Key{contact->trigger->id, contact->other->id}, *contact);
    }
}
}  // namespace

std::vector<TriggerContact> TriggerContacts::Update(btDispatcher& dispatcher) {
    std::map<Key, TriggerContact> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) Collect(*dispatcher.getManifoldByIndexInternal(i), now);
    std::vector<TriggerContact> begun;
    std::set<Key> keys;
    for (const auto& [key, contact] : now) {
        if (!touching_.contains(key)) begun.push_back(contact);
        // The map is sorted, so each key belongs at the end of the set.
        keys.insert(keys.end(), key);
    }
    touching_ = std::move(keys);
    return begun;
}

void TriggerContacts::Forget(uint64_t colliderId) {
    std::erase_if(touching_,
                  [colliderId](const Key& key) { return key.first == colliderId || key.second == colliderId; });
}

}  // namespace eng::physics
