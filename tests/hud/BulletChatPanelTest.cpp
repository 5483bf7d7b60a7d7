/*
 * Steps a HudWorld frame by frame and watches the copies that CreateBulletChat adds beside its
 * template. One test ties each index to a picture, one measures the life of a single popup, and
 * one lets two overlap while the template stays untouched. A frame lasts a sixtieth of a second,
 * so growth and shrink times are counted in frames.
 */
#include <gtest/gtest.h>

#include "hud/PlayWorld.h"

namespace hudtest {
namespace {

TEST(BulletChatPanel, EachIndexShowsItsPicture) {
    const std::pair<int, const char*> cases[] = {
        {0, "popup_stopped"}, {1, "popup_good"}, {2, "popup_perfect"},
        {3, "popup_late"},    {7, "popup_late"}, {-1, "popup_late"},
    };
    for (const auto& [index, picture] : cases) {
        HudWorld world;
        world.popups->CreateBulletChat(index);
        EXPECT_EQ(world.Popups(), std::vector<std::string>{picture}) << "index " << index;
    }
}

TEST(BulletChatPanel, PopsUpHoldsShrinksAndIsGoneAfterAboutOneSecond) {
    HudWorld world;
    const eng::GameObject& parent = *world.popups->bulletChatPrefab->Parent();
    world.popups->CreateBulletChat(2);
    eng::Ref<eng::GameObject> popup = parent.Children().back().get();
    // The template is a child of the same parent, so the last child could be the template itself
    // if no copy had been added.
    ASSERT_NE(popup.get(), world.popups->bulletChatPrefab.get());
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_NEAR(popup->localScale.x, 0.5f + 0.5f * 3.0f / 60.0f, 1e-4f) << "first grow step is taken at once";

    int growFrames = 0;
    // Each step adds 0.025, so from 0.525 it takes 19 more to reach 1. The cap of 60 ends the loop
    // if the popup stops growing.
    while (popup->localScale.x < 1.0f && growFrames < 60) {
        world.Frame();
        ++growFrames;
    }
    EXPECT_NEAR(growFrames, 19, 1) << "about a third of a second to full size";
    world.Seconds(0.5);
    EXPECT_FLOAT_EQ(popup->localScale.x, 1.0f) << "holds at full size";

    float smallest = 1.0f;
    int frames = 0;
    for (; frames < 30 && popup; ++frames) {
        // Sampled before the frame runs, because the reference turns empty once the popup is
        // destroyed.
        smallest = std::min(smallest, popup->localScale.x);
        world.Frame();
    }
    EXPECT_FALSE(popup);
    EXPECT_NEAR(smallest, 0.75f, 0.03f) << "vanishes at about three quarters of its size";
    EXPECT_LE(frames, 14) << "the shrink takes about a sixth of a second";
}

TEST(BulletChatPanel, PopupsOverlapAndTheTemplateIsNeverShownOrChanged) {
    HudWorld world;
    const eng::GameObject& prefab = *world.popups->bulletChatPrefab;
    const eng::Sprite before = prefab.GetComponent<eng::Image>()->sprite;
    world.popups->CreateBulletChat(1);
    world.Frames(10);
    world.popups->CreateBulletChat(0);
    EXPECT_EQ(world.Popups(), (std::vector<std::string>{"popup_good", "popup_stopped"}));
    world.Seconds(2.0);
    EXPECT_TRUE(world.Popups().empty());
    EXPECT_FALSE(prefab.ActiveSelf());
    EXPECT_EQ(prefab.GetComponent<eng::Image>()->sprite, before);
    EXPECT_EQ(prefab.localScale, eng::Vec3(1.0f));
}

}  // namespace
}  // namespace hudtest
