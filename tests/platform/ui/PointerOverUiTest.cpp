/*
 * Covers which element the pointer meets and how it is drawn. Raycasts walk the same tree that
 * fixes the draw order, and the element drawn last under the point wins. Inactive objects,
 * graphics that are no raycast targets and groups that do not block raycasts let the pointer
 * through. Canvas groups also scale the alpha of what lies below them, and the final test checks
 * the clamping of an image's fill amount.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

// Elements side by side along the canvas' lower row, 200 wide each, centred at x = 100, 300, ...
struct Row : UiTestScene {
    // These initialisers run after the UiTestScene base is built, so Root() already has its
    // canvas, and before the constructor body, which then changes the objects they made.
    Button* button = AddButton(Root(), "start", At(Vec2(100.0f, 100.0f)));
    Button* hidden = AddButton(Root(), "next", At(Vec2(300.0f, 100.0f)));
    GameObject* backdrop = AddImage(Root(), "backdrop", At(Vec2(500.0f, 100.0f)));
    GameObject* caption = Root().CreateChild("caption");

    Row() {
        hidden->Owner().SetActive(false);
        backdrop->GetComponent<Image>()->raycastTarget = false;
        caption->AddComponent<RectTransform>()->SetLayout(At(Vec2(700.0f, 100.0f)));
        caption->AddComponent<Text>()->text = "Level 1";
    }

    bool MouseOverUiAt(float canvasX) {
        // The move is scheduled for the coming frame, and that frame has to run before the UI can
        // answer for the new position.
        script.Move(Next(), Screen(Vec2(canvasX, 100.0f)));
        Frame();
        return ui.IsPointerOverUI(Input::MOUSE_POINTER_ID);
    }
};

TEST(PointerOverUi, OnlyActiveRaycastTargetsCount) {
    struct Case {
        const char* what;
        float canvasX;
        bool over;
    };
    const Case cases[] = {
        {"a raycast-target button", 100.0f, true},
        {"an inactive button", 300.0f, false},
        {"an image that is no raycast target", 500.0f, false},
        {"a caption", 700.0f, false},
        {"the game area", 900.0f, false},
    };
    Row s;
    for (const Case& c : cases) EXPECT_EQ(s.MouseOverUiAt(c.canvasX), c.over) << c.what;
}

TEST(PointerOverUi, TouchesAreAskedByFingerId) {
    Row s;
    // Finger 0 lands on the empty game area and finger 3 on the button, so an answer that ignored
    // the id would fail one of the checks.
    s.script.TouchBegin(s.Next(), 0, UiTestScene::Screen(Vec2(900.0f, 100.0f)));
    s.script.TouchBegin(s.Next(), 3, UiTestScene::Screen(Vec2(100.0f, 100.0f)));
    s.Frame();
    EXPECT_FALSE(s.ui.IsPointerOverUI(0));
    EXPECT_TRUE(s.ui.IsPointerOverUI(3));
    EXPECT_FALSE(s.ui.IsPointerOverUI(7)) << "a finger that is not on the screen";
}

TEST(PointerOverUi, ALaterSiblingIsDrawnOverAndHitFirst) {
    UiTestScene s;
    // Both images share a centre, but the panel is 600 wide and the toast 300, so the centre point
    // lies in both and sibling order alone decides the hit.
    GameObject* panel = s.AddImage(s.Root(), "panel", UiTestScene::At(Vec2(540.0f, 960.0f), Vec2(600.0f)));
    GameObject* toast = s.AddImage(s.Root(), "toast", UiTestScene::At(Vec2(540.0f, 960.0f), Vec2(300.0f)));
    const Vec2 centre = UiTestScene::Screen(Vec2(540.0f, 960.0f));
    EXPECT_EQ(s.canvas->Raycast(centre), toast->GetComponent<Image>());

    // Moving the panel to the end changes both the draw order and the hit, with no frame in
    // between.
    panel->SetAsLastSibling();

    const std::vector<Graphic*> order = s.canvas->DrawOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), panel->GetComponent<Image>());
    EXPECT_EQ(s.canvas->Raycast(centre), panel->GetComponent<Image>());
}

TEST(PointerOverUi, AChildIsDrawnOverItsParent) {
    UiTestScene s;
    GameObject* panel = s.AddImage(s.Root(), "panel", UiTestScene::At(Vec2(540.0f, 960.0f), Vec2(600.0f)));
    GameObject* icon = s.AddImage(*panel, "icon", RectLayout{});
    s.AddImage(s.Root(), "after", UiTestScene::At(Vec2(100.0f, 100.0f)));
    EXPECT_EQ(s.canvas->Raycast(UiTestScene::Screen(Vec2(540.0f, 960.0f))), icon->GetComponent<Image>());
    // The order is depth first: panel, icon, after. The child at index 1 comes before its parent's
    // next sibling.
    EXPECT_EQ(s.canvas->DrawOrder()[1], icon->GetComponent<Image>());
}

TEST(CanvasGroup, AlphaMultipliesDownTheTree) {
    UiTestScene s;
    GameObject* panel = s.AddImage(s.Root(), "panel", UiTestScene::At(Vec2(540.0f, 960.0f)));
    GameObject* icon = s.AddImage(*panel, "icon", RectLayout{});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    icon->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    icon->GetComponent<Image>()->SetColor(Vec4(1.0f, 0.0f, 0.0f, 0.8f));
    // The icon's own 0.8 is multiplied by its group's 0.5 and by the panel's 0.5, giving 0.2. The
    // panel has just its own group's 0.5, since a child's group does not act upwards.
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->DrawColor().w, 0.2f);
    EXPECT_FLOAT_EQ(panel->GetComponent<Image>()->DrawColor().w, 0.5f);

    icon->GetComponent<CanvasGroup>()->SetEnabled(false);
    // A disabled group drops out of the product, leaving 0.8 * 0.5 = 0.4, while the parent's group
    // still counts.
    EXPECT_FLOAT_EQ(icon->GetComponent<Image>()->DrawColor().w, 0.4f);
}

TEST(CanvasGroup, CanLetThePointerThrough) {
    UiTestScene s;
    GameObject* toast = s.AddImage(s.Root(), "toast", UiTestScene::At(Vec2(540.0f, 960.0f)));
    toast->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // The toast is the sole image under the point, so letting the pointer through leaves nothing
    // to hit.
    EXPECT_EQ(s.canvas->Raycast(UiTestScene::Screen(Vec2(540.0f, 960.0f))), nullptr);
}

// NaN compares false with everything, so a plain clamp may let it pass; here it must end as 0.
// Infinity clamps like any value above 1.
TEST(Image, FillAmountStaysBetweenZeroAndOne) {
    const std::pair<float, float> cases[] = {
        {-0.5f, 0.0f},
        {0.0f, 0.0f},
        {0.3f, 0.3f},
        {1.0f, 1.0f},
        {1.7f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
    };
    UiTestScene s;
    Image* heat = s.AddImage(s.Root(), "heat", RectLayout{})->GetComponent<Image>();
    for (auto [given, kept] : cases) {
        heat->SetFillAmount(given);
        // The comparison is exact, because a value inside the range has to come back unchanged.
        EXPECT_EQ(heat->FillAmount(), kept) << given;
    }
}

}  // namespace
}  // namespace eng::test
