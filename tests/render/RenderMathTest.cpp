#include <gtest/gtest.h>

#include "platform/render/RenderMath.h"

using namespace eng;

TEST(RenderMath, ViewLooksDownMinusZWithWorldXToTheRight) {
    CameraDesc camera;
    camera.position = Vec3(0.0f);
    camera.rotation = Quat(1, 0, 0, 0);
    Mat4 view = ViewMatrix(camera);
    EXPECT_LT((view * Vec4(0, 0, 5, 1)).z, 0.0f) << "what lies ahead (+Z) is in front of a GL camera";
    Vec4 clip = ProjectionMatrix(camera, 0.5625f) * view * Vec4(1, 1, 5, 1);
    EXPECT_GT(clip.x / clip.w, 0.0f);
    EXPECT_GT(clip.y / clip.w, 0.0f);
}

TEST(RenderMath, CanvasFitsTheWindowAndCoversIt) {
    struct Case {
        Vec2 window;
        float scale;
        Vec2 size;
    };
    const Case CASES[] = {
        {{540, 960}, 0.5f, {1080, 1920}},    // the reference aspect
        {{1080, 2400}, 1.0f, {1080, 2400}},  // a taller phone: more canvas above and below
        {{960, 960}, 0.5f, {1920, 1920}},    // a square window: more canvas at the sides
        {{0, 960}, 1.0f, {1080, 1920}},      // a minimised window keeps the reference
    };
    for (const Case& c : CASES) {
        CanvasScale fit = FitCanvas(c.window, Vec2(1080, 1920));
        EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(fit.size.x, c.size.x) << c.window.x << "x" << c.window.y;
        EXPECT_FLOAT_EQ(fit.size.y, c.size.y) << c.window.x << "x" << c.window.y;
    }
}
