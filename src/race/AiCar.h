#pragma once
#include <vector>

#include "platform/core/Component.h"

class PathFollower;

// The computer-driven pacer: rides its own path on the follower of its object or nearest
// ancestor, ramps from the speed the start lights give it to a random cruising speed, and
// spins its visible wheels to match. No race result depends on it.
class AiCar : public eng::Component {
public:
    static constexpr float CRUISE_SPEED_MIN = 10.0f;  // m/s
    static constexpr float CRUISE_SPEED_MAX = 20.0f;
    static constexpr float RAMP_SECONDS = 5.0f;

    eng::Ref<PathFollower> pathFollower;            // own or nearest ancestor's (Start)
    float speed = 0.0f;                             // m/s along the path; 0 until green
    float angleWheel = 0.0f;                        // wheel spin, degrees
    std::vector<eng::Ref<eng::GameObject>> wheels;  // visible wheel models

    // Sets the speed and ramps from it to a cruising speed in RAMP_SECONDS.
    void SetCarSpeed(float speed);
    void AddCarSpeed(float speed);
    // Ramps from `speed` to a random cruising speed within `time` seconds, then holds it.
    eng::Routine UpSpeed(float speed, float time);

    void Start() override;
    void Update() override;

private:
    void WriteSpeed(float value);
};
