#pragma once
#include "platform/math/Math.h"

namespace eng {
class BezierPath;
class GameObject;
class Scene;
}  // namespace eng
class CameraManage;

namespace scenes {

struct PlaySceneParts;

// Where the camera's set-piece poses look, in the rig root's frame: the car's body sits here.
// The rig root keeps the world's orientation, so the rig's +Z runs along the race.
inline const eng::Vec3 CAR_IN_RIG{-0.26f, 0.79f, 4.24f};

// The camera rig, wired into the flow controller's cameraManage: rig root (CameraManage) →
// shake node → pulse node → main camera tagged "MainCamera" with a post-processing volume on
// the standard profile, which CameraManage.postProcess holds. The rig is placed so the
// player's car (the flow controller's player, else a car on the start line at the origin)
// stands at CAR_IN_RIG; the camera starts on a view of the car from ahead.
// CameraManage.material is a fresh material for the perform track's renderers, carSpace the
// car's body pivot. Build the car first.
void BuildPlayCamera(PlaySceneParts& parts);

// Solid, invisible boxes tagged "perform_path" along a perform path, just under its surface,
// for the camera's occlusion ray (ray casts pass through the path's trigger marker). One box
// per `spacing` metres, `width` across and `thickness` deep, as children of the path's object.
void AddPerformOccluders(eng::BezierPath& path, float width, float thickness = 0.2f, float spacing = 4.0f);

}  // namespace scenes
