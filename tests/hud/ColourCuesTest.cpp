/*
 * Feeds the gear panel an overheat value, runs a frame and looks up the cue objects in the scene
 * to see which are active. The options are changed in the settings store while the world runs, and
 * the next frame has to pick them up.
 */
#include <gtest/gtest.h>

#include "hud/PlayWorld.h"

// The colour cues' pieces: shown with the option, the overheat sign with its warning and
// pulsing, the player's pin with its star instead of the dot.
namespace hudtest {
namespace {

eng::GameObject& DialCues(const HudWorld& world) {
    return *world.gears->pointer->Owner().Parent()->FindChild("DialCues");
}
// The sign is looked up under the warning's background, so it can only be active in the hierarchy
// while that background is.
eng::GameObject& Sign(const HudWorld& world) { return *world.gears->redBg->Owner().FindChild("WarningSign"); }

TEST(ColourCues, TheCuesShowOnlyWithTheOptionFromTheNextFrame) {
    HudWorld world;
    world.gears->ShowPanel();
    world.gears->SetOverHeater(0.5f, true);
    world.Frame();
    EXPECT_FALSE(DialCues(world).ActiveInHierarchy());
    EXPECT_FALSE(Sign(world).ActiveInHierarchy());
    world.Store().SetInt("ColourCues", 1);
    world.gears->SetOverHeater(0.5f, true);
    world.Frame();
    EXPECT_TRUE(DialCues(world).ActiveInHierarchy()) << "the dial's ticks and hatching";
    EXPECT_TRUE(Sign(world).ActiveInHierarchy()) << "the sign, with its warning";
    const eng::GameObject& pin = world.gears->progress->Owner();
    EXPECT_TRUE(pin.FindChild("PinStar")->ActiveSelf());
    EXPECT_FALSE(pin.FindChild("Dot")->ActiveSelf()) << "the star takes the dot's place";
    // The overheating flag stays true here, so the value of 0 alone has to take the warning down.
    world.gears->SetOverHeater(0.0f, true);
    world.Frame();
    EXPECT_FALSE(Sign(world).ActiveInHierarchy()) << "the sign goes with its warning";
}

TEST(ColourCues, TheOverheatSignPulsesButHoldsStillWithReducedMotion) {
    HudWorld world;
    world.Store().SetInt("ColourCues", 1);
    world.gears->ShowPanel();
    const eng::GameObject& sign = Sign(world);
    // Both start outside the range the sign can plausibly have, so the first sample replaces them.
    float smallest = 10.0f, largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        world.gears->SetOverHeater(0.5f, true);
        world.Frame();
        smallest = std::min(smallest, sign.localScale.x);
        largest = std::max(largest, sign.localScale.x);
    }
    EXPECT_NEAR(smallest, 1.0f, 0.02f);
    EXPECT_GT(largest, 1.12f) << "it swells";
    world.Store().SetInt("ReducedMotion", 1);
    for (int frame = 0; frame < 40; ++frame) {
        world.gears->SetOverHeater(0.5f, true);
        world.Frame();
        // This holds from the first frame after the switch, so a swollen sign must drop to 1 at
        // once instead of finishing its pulse.
        ASSERT_FLOAT_EQ(sign.localScale.x, 1.0f);
    }
}

}  // namespace
}  // namespace hudtest
