/*
 * Works through the layout arithmetic of RectTransform with positions computed by hand. A
 * RectLayout gives, in order, the lower and upper anchors, the pivot, the offset from the anchor
 * and the size delta. Where the anchors differ, the size delta is added to the stretch between
 * them. The tests then change the screen, the parent or the object itself and check which values
 * stay and which follow.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"

namespace eng::test {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(RectTransform, WorldPositionIsTheCanvasPosition) {
    UiTestScene s;
    // Pinned to the upper-right corner by its own upper-right corner, 10 in and 20 down.
    GameObject* badge = s.AddImage(
        s.Root(), "badge", RectLayout{Vec2(1.0f), Vec2(1.0f), Vec2(1.0f), Vec2(-10.0f, -20.0f), Vec2(100.0f, 50.0f)});
    // The anchor is the canvas corner (1080, 1920), so the pivot sits at (1070, 1900). As the
    // pivot is the badge's own upper-right corner, the rectangle starts 100 to the left and 50
    // below.
    ExpectNear(Vec2(badge->Position()), Vec2(1070.0f, 1900.0f));
    const Rect rect = badge->GetComponent<RectTransform>()->CanvasRect();
    ExpectNear(rect.min, Vec2(970.0f, 1850.0f));
    ExpectNear(rect.size, Vec2(100.0f, 50.0f));

    // A centred child sits at its parent's centre.
    GameObject* dot =
        s.AddImage(*badge, "dot", RectLayout{Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(10.0f)});
    ExpectNear(Vec2(dot->Position()), Vec2(1020.0f, 1875.0f));
}

TEST(RectTransform, ResizingTheScreenKeepsAnchoredPositionsAndStretches) {
    UiTestScene s;
    // Stretched over the whole canvas with a size delta of -100, the frame is 1080 - 100 = 980
    // wide and 1920 - 100 = 1820 high, leaving a margin of 50 on each side.
    GameObject* frame = s.AddImage(s.Root(), "frame",
                                   RectLayout{Vec2(0.0f), Vec2(1.0f), Vec2(0.5f), Vec2(0.0f), Vec2(-100.0f, -100.0f)});
    GameObject* corner =
        s.AddImage(*frame, "corner",
                   RectLayout{Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(10.0f, -10.0f), Vec2(50.0f)});
    RectTransform* frameRect = frame->GetComponent<RectTransform>();
    ExpectNear(frameRect->Size(), Vec2(980.0f, 1820.0f));
    // The frame's upper-left corner is at (50, 1870); the offset (10, -10) from it gives (60,
    // 1860).
    ExpectNear(Vec2(corner->Position()), Vec2(60.0f, 1860.0f));

    s.canvas->SetScreenSize(Vec2(1080.0f, 2340.0f));  // a taller phone: the canvas grows taller

    ExpectNear(s.canvas->Size(), Vec2(1080.0f, 2340.0f));
    ExpectNear(frameRect->Size(), Vec2(980.0f, 2240.0f));
    // The frame's top edge is now at 2340 - 50 = 2290, and 10 below that is 2280. The offset
    // itself has not changed.
    ExpectNear(Vec2(corner->Position()), Vec2(60.0f, 2280.0f));
    ExpectNear(corner->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(10.0f, -10.0f));
}

TEST(RectTransform, MovingTheObjectMovesTheAnchoredPosition) {
    UiTestScene s;
    RectTransform* knob =
        s.AddImage(s.Root(), "knob", UiTestScene::At(Vec2(300.0f, 400.0f)))->GetComponent<RectTransform>();
    // Positions can be written behind the RectTransform's back, so the anchored position must be
    // read from the object's current place and not from a stored layout.
    knob->Owner().localPosition.x += 5.0f;  // as a tween of the local position does
    ExpectNear(knob->AnchoredPosition(), Vec2(305.0f, 400.0f));
    knob->Owner().SetPosition(Vec3(100.0f, 200.0f, 0.0f));
    ExpectNear(knob->AnchoredPosition(), Vec2(100.0f, 200.0f));
}

TEST(RectTransform, ChangingPivotOrSizeKeepsTheAnchoredPositionOfChildren) {
    UiTestScene s;
    GameObject* bar = s.AddImage(s.Root(), "bar", UiTestScene::At(Vec2(540.0f, 960.0f), Vec2(400.0f, 40.0f)));
    GameObject* marker = s.AddImage(
        *bar, "marker", RectLayout{Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.5f), Vec2(30.0f, 0.0f), Vec2(10.0f)});
    // The bar's left end is at 540 - 200 = 340, and the marker is anchored 30 to the right of it.
    ExpectNear(Vec2(marker->Position()), Vec2(370.0f, 960.0f));

    bar->GetComponent<RectTransform>()->SetSizeDelta(Vec2(600.0f, 40.0f));
    // At 600 wide the bar grows both ways about its centred pivot: the left end moves to 240 and
    // the marker to 270.
    ExpectNear(Vec2(marker->Position()), Vec2(270.0f, 960.0f));
    ExpectNear(marker->GetComponent<RectTransform>()->AnchoredPosition(), Vec2(30.0f, 0.0f));

    bar->GetComponent<RectTransform>()->SetPivot(Vec2(0.0f, 0.5f));  // the bar's left end now sits at its position
    ExpectNear(Vec2(bar->Position()), Vec2(540.0f, 960.0f));
    // With the pivot at the left end, the bar starts at 540, so the marker moves to 570 though its
    // own offset is untouched.
    ExpectNear(Vec2(marker->Position()), Vec2(570.0f, 960.0f));
}

TEST(RectTransform, HitAreaFollowsScaleAndRotation) {
    UiTestScene s;
    RectTransform* rect = s.AddImage(s.Root(), "popup", UiTestScene::At(Vec2(500.0f, 500.0f), Vec2(200.0f, 100.0f)))
                              ->GetComponent<RectTransform>();
    // Unscaled, the popup covers x from 400 to 600 and y from 450 to 550.
    EXPECT_TRUE(rect->ContainsCanvasPoint(Vec2(590.0f, 500.0f)));

    rect->Owner().localScale = Vec3(0.5f);
    EXPECT_FALSE(rect->ContainsCanvasPoint(Vec2(590.0f, 500.0f)));
    // At half scale x runs from 450 to 550, so 549 is just inside and 590 is out.
    EXPECT_TRUE(rect->ContainsCanvasPoint(Vec2(549.0f, 500.0f)));

    rect->Owner().localScale = Vec3(1.0f);
    rect->Owner().localRotation = Euler(0.0f, 0.0f, 90.0f);  // now 100 wide and 200 high
    EXPECT_FALSE(rect->ContainsCanvasPoint(Vec2(590.0f, 500.0f)));
    EXPECT_TRUE(rect->ContainsCanvasPoint(Vec2(500.0f, 590.0f)));

    rect->Owner().localScale = Vec3(0.0f);
    // A zero scale cannot be inverted to map the point back, and even the centre must count as a
    // miss.
    EXPECT_FALSE(rect->ContainsCanvasPoint(Vec2(500.0f, 500.0f)));
}

}  // namespace
}  // namespace eng::test
