#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hud/HudWorld.h"
#include "hud/Toast.h"
#include "hud/ToastManager.h"
#include "platform/core/Log.h"
#include "scenes/PlaySceneSettings.h"

namespace eng::test {
namespace {

// Each test scene: a canvas with a panel, the toast view and one more panel after it.
void ToastScene(Scene& scene) {
    GameObject* canvas = scene.CreateObject(ToastManager::CANVAS_NAME);
    canvas->AddComponent<eng::Canvas>();
    canvas->CreateChild("PanelBefore")->AddComponent<RectTransform>();
    scenes::BuildToast(*canvas);
    canvas->CreateChild("PanelAfter")->AddComponent<RectTransform>();
}

class ToastTest : public ::testing::Test {
protected:
    ToastTest() {
        world.ui.engine.RegisterScene("A", ToastScene);
        world.ui.engine.RegisterScene("B", ToastScene);
        world.ui.engine.LoadSceneNow("A");
        world.ui.Frame();
    }

    static Toast* View() {
        return Engine::Current().Find(ToastManager::CANVAS_NAME)->FindChild("Toast")->GetComponent<Toast>();
    }
    static bool Hidden() { return !View()->Owner().ActiveSelf(); }
    static float Alpha() { return View()->cg->Alpha(); }

    HudWorld world;
};

// Frames of 1/64 s add up exactly, so each phase's length in frames is the rule's own rounding:
// a fade of 0.2 s is 12.8 frames, so 13; a hold of 1 s is exactly 64 frames, 2.5 s exactly 160.
constexpr double EXACT_FRAME = 1.0 / 64.0;

struct LengthCase {
    const char* name;
    float duration;
    int frames;  // fade in, hold, fade out
};

class ToastLengthTest : public ToastTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ToastLengthTest, FadesInHoldsAndFadesOutThenHides) {
    const LengthCase c = GetParam();
    world.ui.engine.Frame(EXACT_FRAME);  // the frame time the sequence starts with
    View()->toastText->SetColor(Vec4(0.9f, 0.8f, 0.1f, 1.0f));
    ToastManager::Show("Hello", c.duration);
    EXPECT_FALSE(Hidden());
    EXPECT_EQ(View()->toastText->text, "Hello");

    float highest = 0.0f;
    int frames = 0;
    while (!Hidden() && frames < 1000) {
        world.ui.engine.Frame(EXACT_FRAME);
        ++frames;
        if (!Hidden()) highest = std::max(highest, Alpha());
    }

    EXPECT_EQ(frames, c.frames);
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(View()->toastText->Color(), Vec4(0.9f, 0.8f, 0.1f, 1.0f));
    EXPECT_EQ(world.ui.engine.RunningRoutineCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Durations, ToastLengthTest,
                         ::testing::Values(LengthCase{"no_hold", 0.0f, 13 + 0 + 13},
                                           LengthCase{"one_second", 1.0f, 13 + 64 + 13},
                                           LengthCase{"two_and_a_half_seconds", 2.5f, 13 + 160 + 13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToastTest, ASecondShowReplacesTheTextAndEndsWithTheFirst) {
    ToastManager::Show("first", 1.0f);
    world.ui.Frames(30);  // 0.5 s: showing
    ToastManager::Show("second", 3.0f);
    EXPECT_EQ(View()->toastText->text, "second");
    EXPECT_EQ(world.ui.engine.RunningRoutineCount(), 2u);

    // The first sequence hides the view after its own 1.4 s; the second, 3.4 s long, ends too.
    const double seconds = world.SecondsUntil([] { return Hidden(); });
    EXPECT_NEAR(0.5 + seconds, 1.4, 3.0 * UiTestScene::FRAME);
    EXPECT_EQ(world.ui.engine.RunningRoutineCount(), 0u);
}

TEST_F(ToastTest, AfterASceneLoadTheNewScenesViewIsUsed) {
    ToastManager::Show("in A", 1.0f);
    // A weak reference, not an address: the new view may well take the old one's memory.
    const Ref<Toast> first(View());
    world.ui.engine.LoadScene("B");
    world.ui.Frame();
    EXPECT_FALSE(first);                   // scene A's view is gone
    EXPECT_FALSE(ToastManager::curToast);  // and the cached lookup with it

    ToastManager::Show("in B", 1.0f);

    ASSERT_TRUE(ToastManager::curToast);
    EXPECT_EQ(ToastManager::curToast.get(), View());
    EXPECT_FALSE(Hidden());
    EXPECT_EQ(View()->toastText->text, "in B");
}

TEST_F(ToastTest, TheToastIsDrawnOverEverySibling) {
    GameObject& canvas = *Engine::Current().Find(ToastManager::CANVAS_NAME);
    ToastManager::Show("over", 0.0f);
    world.SecondsUntil([] { return Hidden(); });
    // A panel opened after the previous toast.
    world.ui.AddImage(canvas, "LatePanel", UiTestScene::At(Vec2(540.0f, 1620.0f), Vec2(1080.0f, 600.0f)));

    ToastManager::Show("over again", 1.0f);
    world.ui.Frames(20);

    EXPECT_EQ(canvas.Child(canvas.ChildCount() - 1), &View()->Owner());
    const std::vector<Graphic*> order = canvas.GetComponent<eng::Canvas>()->DrawOrder();
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.back(), View()->toastText.get());
    EXPECT_EQ(order[order.size() - 2], View()->GetComponent<Image>());
}

TEST_F(ToastTest, TheToastNeverCatchesAPress) {
    ToastManager::Show("through", 1.0f);
    world.ui.Frames(20);
    const Vec2 centre = View()->GetComponent<RectTransform>()->CanvasRect().Center();

    EXPECT_EQ(Canvas::RaycastAll(UiTestScene::Screen(centre)), nullptr);
}

TEST_F(ToastTest, ASceneWithoutAToastViewOnlyLogs) {
    world.ui.engine.RegisterScene("bare", [](Scene& scene) { scene.CreateObject("Canvas")->AddComponent<Canvas>(); });
    world.ui.engine.LoadSceneNow("bare");
    LogSink::StartCapture();

    ToastManager::Show("nowhere", 1.0f);
    world.ui.Frames(5);

    const std::vector<std::string> lines = LogSink::TakeCapture();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("nowhere") != std::string::npos; }),
              1);
}

}  // namespace
}  // namespace eng::test
