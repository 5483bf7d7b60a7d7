#include <gtest/gtest.h>

#include "platform/core/Trace.h"
#include "platform/device/DesktopAndroidBridge.h"

using eng::AndroidBridge;
using eng::DesktopAndroidBridge;

TEST(DesktopAndroidBridge, AnswersTheHapticFeedbackConstants) {
    DesktopAndroidBridge bridge;
    const struct {
        const char* field;
        int32_t value;
    } constants[] = {{"LONG_PRESS", 0}, {"VIRTUAL_KEY", 1}, {"KEYBOARD_TAP", 3}};
    for (const auto& c : constants)
        EXPECT_EQ(bridge.GetStaticIntField("android.view.HapticFeedbackConstants", c.field), c.value) << c.field;
    // An unknown field and a known field asked of the wrong class both give nullopt, which stays
    // distinct from LONG_PRESS, whose value is a real 0.
    EXPECT_EQ(bridge.GetStaticIntField("android.view.HapticFeedbackConstants", "NO_SUCH"), std::nullopt);
    EXPECT_EQ(bridge.GetStaticIntField("android.view.View", "LONG_PRESS"), std::nullopt);
}

TEST(DesktopAndroidBridge, WalksFromTheActivityToTheViewThatTakesHapticRequests) {
    DesktopAndroidBridge bridge;
    std::vector<eng::TraceFields> haptics;
    eng::Trace::SetListener([&](const std::string& event, const eng::TraceFields& fields) {
        if (event == "haptic") haptics.push_back(fields);
    });

    const eng::JavaObject activity =
        bridge.GetStaticObjectField(AndroidBridge::PLAYER_CLASS, AndroidBridge::CURRENT_ACTIVITY_FIELD);
    ASSERT_TRUE(activity);
    const eng::JavaObject view = bridge.GetObjectField(activity, AndroidBridge::PLAYER_VIEW_FIELD);
    ASSERT_TRUE(view);
    EXPECT_TRUE(bridge.CallBooleanMethod(view, "performHapticFeedback", 3));
    EXPECT_TRUE(bridge.CallBooleanMethod(view, "performHapticFeedback", 1));
    // The listener is shared by the process and captures haptics by reference, so one left in
    // place would write to a dead vector.
    eng::Trace::SetListener(nullptr);

    EXPECT_EQ(bridge.HapticRequests(), (std::vector<int32_t>{3, 1}));
    ASSERT_EQ(haptics.size(), 2u);
    EXPECT_EQ(std::get<int64_t>(haptics[0].at(0).second), 3);
    EXPECT_EQ(std::get<std::string>(haptics[0].at(1).second), "KEYBOARD_TAP");
    // A static read is recorded as class.field, while a read on an object puts # and a number
    // where the class would be.
    EXPECT_EQ(bridge.Lookups(), (std::vector<std::string>{std::string(AndroidBridge::PLAYER_CLASS) + ".currentActivity",
                                                          "#1.playerView"}));
}

TEST(DesktopAndroidBridge, UnknownFieldsAndMethodsReadEmpty) {
    DesktopAndroidBridge bridge;
    EXPECT_FALSE(bridge.GetStaticObjectField(AndroidBridge::PLAYER_CLASS, "mSomething"));
    EXPECT_FALSE(bridge.GetObjectField(eng::JavaObject{}, AndroidBridge::PLAYER_VIEW_FIELD));
    EXPECT_FALSE(bridge.CallBooleanMethod(eng::JavaObject{}, "performHapticFeedback", 0));
    EXPECT_FALSE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "vibrate", 0));
    EXPECT_TRUE(bridge.HapticRequests().empty());
    // Both refused calls are still recorded as calls, though neither becomes a haptic request.
    EXPECT_EQ(bridge.Calls().size(), 2u);
}
