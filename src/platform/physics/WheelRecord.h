#pragma once

namespace eng {
class WheelCollider;
}

namespace eng::physics {

class Simulation;
struct BodyRecord;

// What the world keeps for one registered wheel: the body whose vehicle it belongs to.
struct WheelRecord {
    Simulation& simulation;
    WheelCollider* component;
    BodyRecord* body = nullptr;
};

}  // namespace eng::physics
