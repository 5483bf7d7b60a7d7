#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/path/BezierPath.h"

// Carries its object along a path at `speed` m/s, one advance per physics step. Idle while it
// has no path. Other components read and write its fields directly.
class PathFollower : public eng::Component {
public:
    eng::Ref<eng::BezierPath> pathCreator;  // none = idle
    eng::EndOfPath endOfPathInstruction = eng::EndOfPath::Loop;
    float speed = 5.0f;              // m/s along the path; a negative one is clamped to 0
    float distanceTravelled = 0.0f;  // m along the path, never clamped to its length
    int index = -1;                  // negative: the object also takes the path's rotation
    bool isCar = false;              // true: runs backwards along the path

    // distanceTravelled / path length; 0 without a path or on a path of length 0.
    float GetLenghtRadio() const;
    // distanceTravelled = path length - num; nothing without a path.
    void SetLenght(int num);
    // The path's point at that distance under endOfPathInstruction (the object's position
    // without a path).
    eng::Vec3 GetPosition(float distanceTravelled) const;
    // The path's rotation at that distance, which the object also takes (without a path, the
    // object's rotation, unchanged).
    eng::Quat GetRotation(float distanceTravelled);
    // Gives the other follower this one's path and end-of-path instruction.
    void Assignment(PathFollower& pathFollower) const;

    void Start() override;
    void FixedUpdate() override;

private:
    void OnPathChanged();
};
