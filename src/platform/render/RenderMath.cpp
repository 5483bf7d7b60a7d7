/*
 * Builds the camera matrices and fits the HUD canvas to the window.
 */
#include "platform/render/RenderMath.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

Mat4 ViewMatrix(const CameraDesc& camera) {
    Mat4 worldToCamera = glm::inverse(TRS(camera.position, camera.rotation, Vec3(1.0f)));
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

Mat4 ProjectionMatrix(const CameraDesc& camera, float aspect) {
    // The floor on the aspect keeps a zero one from causing a division by zero.
    return glm::perspectiveRH_NO(glm::radians(camera.fieldOfView), std::max(aspect, 1e-4f), camera.nearPlane,
                                 camera.farPlane);
}

CanvasScale FitCanvas(Vec2 windowPixels, Vec2 reference) {
    CanvasScale fit;
    // A size without area leaves the struct's defaults.
    if (windowPixels.x <= 0.0f || windowPixels.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return fit;
    // A 1920x1080 window and a 1080x1920 reference give min(1.78, 0.5625) = 0.5625, so the canvas
    // covers about 3413x1920 units.
    fit.scale = std::min(windowPixels.x / reference.x, windowPixels.y / reference.y);
    fit.size = windowPixels / fit.scale;
    return fit;
}

}  // namespace eng
