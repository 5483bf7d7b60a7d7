/*
 * Turns a camera description into the view data the 3D passes share.
 */
#include "platform/render/SceneView.h"

#include <cmath>

#include "platform/render/RenderMath.h"

namespace eng {

SceneView SceneView::From(const CameraDesc& camera, float aspect) {
    SceneView view;
    // Reads right to left: world to eye space, then to clip space.
    view.viewProj = ProjectionMatrix(camera, aspect) * ViewMatrix(camera);
    view.position = camera.position;
    view.right = camera.rotation * Vec3(1.0f, 0.0f, 0.0f);
    view.up = camera.rotation * Vec3(0.0f, 1.0f, 0.0f);
    // Forward is +Z because the world is left-handed; only ViewMatrix flips it.
    view.forward = camera.rotation * Vec3(0.0f, 0.0f, 1.0f);
    view.aspect = aspect;
    // A 60 degree field of view gives tan(30°), about 0.577.
    view.tanHalfFov = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return view;
}

}  // namespace eng
