/*
 * Moves its object by advancing a distance each physics step and placing the object at the path's
 * point there. That distance is the shared state: SetLenght and a change of a watched path
 * overwrite it, and the next step carries on from the new value.
 */
#include "car/PathFollower.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/path/BezierPath.h"

// Can leave 0 to 1, as the distance is not clamped: 150 m on a 100 m path gives 1.5.
float PathFollower::GetLenghtRadio() const {
    // Without a path, or on one without length, there is no progress to report.
    const float length = pathCreator ? pathCreator->Length() : 0.0f;
    return length > 0.0f ? distanceTravelled / length : 0.0f;
}

void PathFollower::SetLenght(int num) {
    if (pathCreator) distanceTravelled = pathCreator->Length() - static_cast<float>(num);
}

eng::Vec3 PathFollower::GetPosition(float distance) const {
    if (!pathCreator) return Owner().Position();
    return pathCreator->PointAtDistance(distance, endOfPathInstruction);
}

eng::Quat PathFollower::GetRotation(float distance) {
    if (pathCreator) Owner().SetRotation(pathCreator->RotationAtDistance(distance, endOfPathInstruction));
    return Owner().Rotation();
}

void PathFollower::Assignment(PathFollower& pathFollower) const {
    pathFollower.pathCreator = pathCreator;
    pathFollower.endOfPathInstruction = endOfPathInstruction;
}

void PathFollower::Start() {
    // Only a path given by the scene is watched; one handed over later is taken as it is.
    if (pathCreator) pathCreator->SubscribePathUpdated(this, [this] { OnPathChanged(); });
}

void PathFollower::OnPathChanged() {
    // Picks up at the nearest point of the changed path, so the object does not jump to wherever
    // the old distance now falls.
    if (pathCreator) distanceTravelled = pathCreator->ClosestDistanceAlongPath(Owner().Position());
}

void PathFollower::FixedUpdate() {
    if (!pathCreator) return;
    speed = std::max(speed, 0.0f);
    const float advance = speed * eng::Time::FixedDeltaTime();
    distanceTravelled += isCar ? -advance : advance;
    Owner().SetPosition(pathCreator->PointAtDistance(distanceTravelled, endOfPathInstruction));
    if (index < 0) Owner().SetRotation(pathCreator->RotationAtDistance(distanceTravelled, endOfPathInstruction));
}
