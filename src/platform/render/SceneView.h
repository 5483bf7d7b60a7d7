#pragma once
#include "platform/render/DrawList.h"

namespace eng {

// What the 3D passes need to know about the camera for one frame.
struct SceneView {
    Mat4 viewProj{1.0f};
    Vec3 position{0.0f};
    Vec3 right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f}, forward{0.0f, 0.0f, 1.0f};  // world
    float aspect = 1.0f;
    float tanHalfFov = 0.577f;

    static SceneView From(const CameraDesc& camera, float aspect);
    // Distance in front of the camera along its forward axis.
    float Depth(const Vec3& world) const { return glm::dot(world - position, forward); }
};

// Draw calls and triangles of the last frame, for the benchmarks and the developer panel.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;        // meshes left out as wholly outside the view
    int culledPieces = 0;  // pieces of long meshes in view left out as outside it
};

}  // namespace eng
