#pragma once
#include "platform/math/Math.h"
#include "platform/render/DrawList.h"

namespace eng {

// World (left-handed) to OpenGL eye space (right-handed, looking down -Z): the inverse
// camera pose followed by a flip of Z. Only the renderer sees right-handed space.
Mat4 ViewMatrix(const CameraDesc& camera);
Mat4 ProjectionMatrix(const CameraDesc& camera, float aspect);

// The HUD keeps its aspect: one uniform scale from canvas units to pixels, chosen so the
// reference canvas fits the window, and the canvas size (in canvas units) that then covers
// the whole window.
struct CanvasScale {
    float scale = 1.0f;
    Vec2 size{1080.0f, 1920.0f};
};
CanvasScale FitCanvas(Vec2 windowPixels, Vec2 reference);

}  // namespace eng
