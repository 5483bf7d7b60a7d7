/*
 * Checks how haptic strengths become feedback constants sent through the Android bridge, and when
 * nothing may be sent. A pulse first looks at the switch in the store, then fetches the Android
 * handles once, then makes one call on the view. The fetched state is static in Haptics and
 * outlives a single test, so the test that builds its own engine resets it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flow/GameWorld.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/RecordingOutlets.h"
#include "services/Haptics.h"

namespace {

// The desktop bridge answers the feedback constants like a phone: LONG_PRESS 0, VIRTUAL_KEY 1,
// KEYBOARD_TAP 3.
constexpr int LONG_PRESS = 0;
constexpr int VIRTUAL_KEY = 1;
constexpr int KEYBOARD_TAP = 3;

// A phone whose runtime lacks what the pulses need.
class EmptyBridge : public eng::AndroidBridge {
public:
    // Empty answers stand for a lookup that failed.
    std::optional<int32_t> GetStaticIntField(const std::string&, const std::string&) override { return std::nullopt; }
    eng::JavaObject GetStaticObjectField(const std::string&, const std::string&) override { return {}; }
    eng::JavaObject GetObjectField(eng::JavaObject, const std::string&) override { return {}; }
    bool CallBooleanMethod(eng::JavaObject, const std::string&, int32_t) override {
        // Counted so that a request sent without handles would be noticed.
        ++calls;
        return false;
    }
    int calls = 0;
};

class HapticsTest : public ::testing::Test {
protected:
    GameWorld world;
};

TEST_F(HapticsTest, StrengthsMapToLevels) {
    // The cases sit at the edges: 0.32 is still Light and 0.33 Medium, and 0.66 is already Heavy.
    // The sign is dropped, so -0.5 counts as 0.5, and values above 1 stay Heavy.
    const struct {
        float intensity;
        HapticIntensity level;
        int constant;
    } cases[] = {
        {0.0f, HapticIntensity::Light, LONG_PRESS},    {0.32f, HapticIntensity::Light, LONG_PRESS},
        {0.33f, HapticIntensity::Medium, VIRTUAL_KEY}, {0.5f, HapticIntensity::Medium, VIRTUAL_KEY},
        {-0.5f, HapticIntensity::Medium, VIRTUAL_KEY}, {0.66f, HapticIntensity::Heavy, KEYBOARD_TAP},
        {5.0f, HapticIntensity::Heavy, KEYBOARD_TAP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Haptics::IntensityFor(c.intensity), c.level) << c.intensity;
        Haptics::Feedback(c.intensity);
        // The record grows with each case, so the newest request is the last one.
        EXPECT_EQ(world.Bridge().HapticRequests().back(), c.constant) << c.intensity;
    }
}

TEST_F(HapticsTest, StrengthsOutOfAnyRangeStillMapSafely) {
    EXPECT_EQ(Haptics::IntensityFor(std::numeric_limits<float>::infinity()), HapticIntensity::Heavy);
    // 1e30 does not fit an int, so converting it to one before limiting it would be undefined
    // behaviour.
    EXPECT_EQ(Haptics::IntensityFor(-1e30f), HapticIntensity::Heavy);
    // NaN fails every ordered comparison, so it must end up in a level that needs none to be true.
    EXPECT_EQ(Haptics::IntensityFor(std::nanf("")), HapticIntensity::Light);
}

TEST_F(HapticsTest, TheSwitchOffKeepsTheBridgeUntouched) {
    world.Store().SetInt(G::HAPTICS, 0);
    Haptics::Feedback(0.5f);
    Haptics::Feedback(HapticIntensity::Heavy);
    // Not even the handles are looked up: the switch is tested before the fetch, which is left to
    // the first pulse sent with it on.
    EXPECT_TRUE(world.Bridge().Lookups().empty());
    EXPECT_TRUE(world.Bridge().Calls().empty());
    EXPECT_FALSE(Haptics::androidInited);
}

// A phone's browser plays the pulses on its vibrator; the switch keeps it still too.
TEST_F(HapticsTest, PulsesReachTheVibratorOnlyWhileTheSwitchIsOn) {
    RecordingOutlets vibrator;
    Haptics::Feedback(HapticIntensity::Light);
    Haptics::Feedback(HapticIntensity::Heavy);
    world.Store().SetInt(G::HAPTICS, 0);
    Haptics::Feedback(HapticIntensity::Medium);
    world.Store().SetInt(G::HAPTICS, 1);
    Haptics::Feedback(HapticIntensity::Medium);
    // Four calls, three pulses: the Medium one made with the switch off is dropped, not kept for
    // later.
    EXPECT_EQ(vibrator.pulses, (std::vector<std::string>{"LONG_PRESS", "KEYBOARD_TAP", "VIRTUAL_KEY"}));
}

TEST_F(HapticsTest, TheAndroidHandlesAreFetchedOnce) {
    for (int i = 0; i < 4; ++i) Haptics::Feedback(HapticIntensity::Medium);
    // Five lookups for four pulses: the three constants, the activity, then the view. Fetching per
    // pulse would repeat the list.
    EXPECT_EQ(world.Bridge().Lookups(),
              (std::vector<std::string>{"android.view.HapticFeedbackConstants.LONG_PRESS",
                                        "android.view.HapticFeedbackConstants.VIRTUAL_KEY",
                                        "android.view.HapticFeedbackConstants.KEYBOARD_TAP",
                                        "org.shiftline.game.GameActivity.currentActivity", "#1.playerView"}));
    EXPECT_EQ(world.LogCount("Haptics::InitVibratorAndroid!"), 1);
    ASSERT_EQ(world.Bridge().Calls().size(), 4u);
    EXPECT_EQ(world.Bridge().Calls()[0].object, eng::DesktopAndroidBridge::VIEW);
    EXPECT_EQ(world.Bridge().Calls()[0].method, "performHapticFeedback");
}

TEST(HapticsWithoutAndroid, AFailedFetchSendsNoRequestForTheRestOfTheRun) {
    StoreTempFolder folder;
    auto bridge = std::make_unique<EmptyBridge>();
    // The engine takes over the bridge below; this reference stays good as long as the engine
    // lives.
    EmptyBridge& empty = *bridge;
    eng::Engine engine;
    engine.EmplaceService<eng::SettingsStore>(folder.Path());
    engine.EmplaceService<eng::DeviceServices>(
        std::move(bridge), std::make_unique<eng::DesktopSocialSdk>(folder.Path(), eng::SocialSdkConfig{}),
        std::make_unique<eng::DesktopAttributionSdk>(folder.Path(), eng::AttributionSdkConfig{}));
    // An earlier test in the same process may have left handles behind, and with those no fetch
    // would be tried.
    Haptics::Reset();
    Haptics::Feedback(1.0f);
    Haptics::Feedback(0.1f);
    EXPECT_EQ(empty.calls, 0);
    // The flag marks that the fetch was tried, not that it worked, which is why the second pulse
    // does not try again.
    EXPECT_TRUE(Haptics::androidInited);
    // Leaves no failed fetch to the tests that run after this one.
    Haptics::Reset();
}

}  // namespace
