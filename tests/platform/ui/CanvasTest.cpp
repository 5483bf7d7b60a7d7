/*
 * Checks how a canvas derives its scale and size from the screen against a 1080 x 1920 reference.
 * The scale is the smaller of the width and height ratios, and the canvas size is the screen size
 * divided by it. The screen size is set directly or arrives through the input service on a frame.
 * One test builds its own engine, so that layout happens while the scene is still being created.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

struct ScaleCase {
    Vec2 screen;
    float scale;
    Vec2 canvasSize;
};

TEST(Canvas, KeepsTheReferenceRectangleOnEveryScreen) {
    const ScaleCase cases[] = {
        {{1080.0f, 1920.0f}, 1.0f, {1080.0f, 1920.0f}},            // the reference phone
        {{1080.0f, 2340.0f}, 1.0f, {1080.0f, 2340.0f}},            // taller phone: match the width
        {{720.0f, 1280.0f}, 2.0f / 3.0f, {1080.0f, 1920.0f}},      // smaller 9:16 phone
        {{1536.0f, 2048.0f}, 16.0f / 15.0f, {1440.0f, 1920.0f}},   // tablet: match the height
        {{1280.0f, 720.0f}, 0.375f, {1280.0f / 0.375f, 1920.0f}},  // desktop window
    };
    UiTestScene s;
    for (const ScaleCase& c : cases) {
        // One canvas goes through the whole table, so a row also shows that nothing of the
        // previous size sticks. For 1536 x 2048 the ratios are 1.42 and 1.067; the smaller wins,
        // and 1536 / 1.067 gives 1440.
        s.canvas->SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(s.canvas->ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(s.canvas->Size().x, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(s.canvas->Size().y, c.canvasSize.y, 1e-2f);
    }
}

TEST(Canvas, IgnoresAnEmptyScreen) {
    UiTestScene s;
    s.canvas->SetScreenSize(Vec2(0.0f, 0.0f));  // a minimised window
    // The earlier size stays in force. Taking the empty one would make the scale zero and leave
    // the canvas size dividing by it.
    EXPECT_EQ(s.canvas->ScreenSize(), Vec2(1080.0f, 1920.0f));
    EXPECT_FLOAT_EQ(s.canvas->ScaleFactor(), 1.0f);
}

TEST(Canvas, ScreenPointsHaveTheirOriginAtTheTopLeft) {
    UiTestScene s;
    s.canvas->SetScreenSize(Vec2(540.0f, 960.0f));
    EXPECT_EQ(s.canvas->ScreenToCanvas(Vec2(0.0f, 0.0f)), Vec2(0.0f, 1920.0f));
    EXPECT_EQ(s.canvas->ScreenToCanvas(Vec2(540.0f, 960.0f)), Vec2(1080.0f, 0.0f));
    // At scale 0.5, x is 270 * 0.5 = 135 and y is flipped first: (1920 - 1440) * 0.5 = 240.
    EXPECT_EQ(s.canvas->CanvasToScreen(Vec2(270.0f, 1440.0f)), Vec2(135.0f, 240.0f));
}

TEST(Canvas, TakesTheScreenSizeFromInputEachFrame) {
    UiTestScene s;
    s.input.SetScreenSize(Vec2(720.0f, 1280.0f));
    s.Frame();
    EXPECT_EQ(s.canvas->ScreenSize(), Vec2(720.0f, 1280.0f));
}

TEST(Canvas, ElementsLaidOutWhileTheSceneIsBuiltKeepTheirPlace) {
    Engine engine;
    engine.RegisterScene("hud", [](Scene& scene) {
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* badge = canvas->CreateChild("Badge");
        badge->AddComponent<RectTransform>()->SetLayout(
            RectLayout{Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(40.0f, 1700.0f), Vec2(300.0f, 160.0f)});
    });
    engine.LoadSceneNow("hud");
    // No frame runs between the load and these checks, so the place must be right straight after
    // building.
    const RectTransform* badge = engine.Find("Badge")->GetComponent<RectTransform>();
    EXPECT_EQ(badge->AnchoredPosition(), Vec2(40.0f, 1700.0f));
    EXPECT_EQ(badge->CanvasRect().min, Vec2(40.0f, 1700.0f)) << "anchored to the canvas's lower-left corner";
}

}  // namespace
}  // namespace eng::test
