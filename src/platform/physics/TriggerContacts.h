#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace eng::physics {

struct ColliderRecord;

struct TriggerContact {
    ColliderRecord* trigger;
    ColliderRecord* other;
};

// Which triggers touch which colliders, step after step, read from Bullet's contact
// manifolds. A contact begins once; it must end (the two part, or one is switched off)
// before it can begin again.
class TriggerContacts {
public:
    // The contacts touching after this step that were not after the last one, ordered by the
    // registration of the trigger, then of the other collider.
    std::vector<TriggerContact> Update(btDispatcher& dispatcher);
    // A collider left the world: its contacts end.
    void Forget(uint64_t colliderId);

private:
    std::set<std::pair<uint64_t, uint64_t>> touching_;
};

}  // namespace eng::physics
