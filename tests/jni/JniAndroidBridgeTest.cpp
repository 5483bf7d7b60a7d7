#include <gmock/gmock.h>

#include <thread>

#include "JniTestFixture.h"
#include "platform/device/JniAndroidBridge.h"

using eng::AndroidBridge;
using eng::JavaObject;
using eng::JniAndroidBridge;
using testing::HasSubstr;

namespace {

constexpr const char* CONSTANTS = "android.view.HapticFeedbackConstants";

// The activity and the view the game reaches through the bridge, as a phone would have them.
struct Phone {
    // A folder that varies a class is listed ahead of the common ones, as in "throwing-view"
    // before "activity".
    explicit Phone(const std::vector<const char*>& folders)
        : standIns(folders), bridge(TestJvm::Get().Vm(), standIns.Loader()) {}
    JavaObject Activity() { return bridge.GetStaticObjectField(AndroidBridge::PLAYER_CLASS, "currentActivity"); }
    // Fetches the activity afresh on each call. If that comes back empty, the field read gets
    // handle 0 and the result is empty too.
    JavaObject View() { return bridge.GetObjectField(Activity(), "playerView"); }

    // Declared before the bridge because the bridge's constructor takes the loader from it; it is
    // also destroyed after the bridge.
    StandIns standIns;
    JniAndroidBridge bridge;
};

using JniAndroidBridgeTest = JniTest;

// The second folder gives the same names other numbers, so a bridge that returned built-in values
// would fail on 10, 20 and 30.
TEST_F(JniAndroidBridgeTest, ReadsTheFeedbackConstantsByName) {
    const struct {
        const char* folder;
        int32_t longPress, virtualKey, keyboardTap;
    } sets[] = {{"constants", 0, 1, 3}, {"renumbered-constants", 10, 20, 30}};
    for (const auto& set : sets) {
        Phone phone({set.folder});
        EXPECT_EQ(phone.bridge.GetStaticIntField(CONSTANTS, "LONG_PRESS"), set.longPress) << set.folder;
        EXPECT_EQ(phone.bridge.GetStaticIntField(CONSTANTS, "VIRTUAL_KEY"), set.virtualKey) << set.folder;
        EXPECT_EQ(phone.bridge.GetStaticIntField(CONSTANTS, "KEYBOARD_TAP"), set.keyboardTap) << set.folder;
    }
}

TEST_F(JniAndroidBridgeTest, WalksFromTheActivityToTheViewAndAsksItForFeedback) {
    Phone phone({"activity"});
    const JavaObject activity = phone.Activity();
    // Stops the test here, as the steps below need a real object to start from.
    ASSERT_TRUE(activity);
    const JavaObject view = phone.bridge.GetObjectField(activity, "playerView");
    ASSERT_TRUE(view);
    EXPECT_NE(view, activity);
    EXPECT_TRUE(phone.bridge.CallBooleanMethod(view, "performHapticFeedback", 3));
    EXPECT_TRUE(phone.bridge.CallBooleanMethod(view, "performHapticFeedback", 0));
    // Calls are recorded in the order made, each with its argument and a closing semicolon.
    EXPECT_EQ(phone.standIns.Calls(), "performHapticFeedback(3);performHapticFeedback(0);");
}

// The field is not declared by the activity's own class, so the lookup has to go on into its base
// class.
TEST_F(JniAndroidBridgeTest, FindsAViewFieldThatABaseClassHidesAway) {
    Phone phone({"inherited-view", "activity"});
    const JavaObject view = phone.View();
    ASSERT_TRUE(view);
    EXPECT_TRUE(phone.bridge.CallBooleanMethod(view, "performHapticFeedback", 1));
    EXPECT_EQ(phone.standIns.Calls(), "performHapticFeedback(1);");
}

TEST_F(JniAndroidBridgeTest, TheSameObjectKeepsItsHandle) {
    Phone phone({"activity"});
    const JavaObject activity = phone.Activity();
    const JavaObject view = phone.View();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(phone.Activity(), activity);
        EXPECT_EQ(phone.View(), view);
    }
    // Handles count up from 1 in the order objects are first met: the activity got 1 and the view
    // 2. Fifty more rounds must not add any.
    EXPECT_EQ(view.handle, 2u) << "one handle per Java object";
}

// Each lookup that cannot be answered reads empty and says why in the log.
TEST_F(JniAndroidBridgeTest, WhatIsMissingReadsEmptyAndIsLogged) {
    Phone phone({"no-feedback-method", "constants", "activity"});
    // The first object fetched, so it holds handle 1 and the log calls it #1 below.
    const JavaObject activity = phone.Activity();
    const JavaObject view = phone.View();
    ASSERT_TRUE(view);
    // All the lookups run in order while this table is being filled, before the loop looks at the
    // log. For an optional int, "!" asks whether it is empty, so a constant of 0 would still count
    // as found.
    const struct {
        const char* what;
        bool empty;
        const char* logSays;
    } cases[] = {
        {"class", !phone.bridge.GetStaticIntField("android.view.NoSuchConstants", "LONG_PRESS"),
         "no class android.view.NoSuchConstants: java.lang.ClassNotFoundException"},
        {"static int", !phone.bridge.GetStaticIntField(CONSTANTS, "CLOCK_TICK"),
         "no static int android.view.HapticFeedbackConstants.CLOCK_TICK: java.lang.NoSuchFieldError"},
        {"static object", !phone.bridge.GetStaticObjectField(AndroidBridge::PLAYER_CLASS, "mSingleton"),
         "no field org.shiftline.game.GameActivity.mSingleton"},
        {"int read as an object", !phone.bridge.GetStaticObjectField(CONSTANTS, "LONG_PRESS"),
         "LONG_PRESS is not a static field of object type"},
        {"instance field read as static", !phone.bridge.GetStaticObjectField(AndroidBridge::PLAYER_CLASS, "playerView"),
         "playerView is not a static field of object type"},
        {"static field read from an object", !phone.bridge.GetObjectField(activity, "currentActivity"),
         "currentActivity is not an instance field of object type"},
        {"object field", !phone.bridge.GetObjectField(activity, "surface"), "no field #1.surface"},
        {"null object", !phone.bridge.GetObjectField(JavaObject{}, "playerView"),
         "no object #0 to read playerView from"},
        {"unknown handle", !phone.bridge.CallBooleanMethod(JavaObject{99}, "performHapticFeedback", 0),
         "no object #99 to call performHapticFeedback(int) on"},
        {"method", !phone.bridge.CallBooleanMethod(view, "performHapticFeedback", 0),
         "no method boolean performHapticFeedback(int): java.lang.NoSuchMethodError"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.empty) << c.what;
        // Exactly one line per failure: a missing line hides the cause and a second one would mean
        // it was reported twice.
        EXPECT_EQ(LogsWith(c.logSays).size(), 1u) << c.what << ": wanted a log line with " << c.logSays;
        EXPECT_FALSE(Env()->ExceptionCheck()) << c.what;
    }
    // The lookup goes by full signature: this view has the name only with an extra flags argument,
    // so the one-argument call must not land there.
    EXPECT_EQ(phone.standIns.Calls(), "") << "the method with flags is not the one asked for";
}

TEST_F(JniAndroidBridgeTest, AThrowingCallReadsFalseWithTheExceptionCleared) {
    Phone phone({"throwing-view", "activity"});
    const JavaObject view = phone.View();
    EXPECT_FALSE(phone.bridge.CallBooleanMethod(view, "performHapticFeedback", 1));
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_THAT(LogsWith("performHapticFeedback(1)"),
                testing::ElementsAre(HasSubstr("java.lang.IllegalStateException: vibrator gone")));
    EXPECT_EQ(phone.standIns.Calls(), "performHapticFeedback(1);");
}

TEST_F(JniAndroidBridgeTest, AClassThatFailsToStartReadsEmpty) {
    Phone phone({"failing-constants"});
    // The order of the two reads matters. The first runs the class's static initialiser, which
    // throws; Java then marks the class unusable, and a later use gives NoClassDefFoundError
    // instead.
    EXPECT_EQ(phone.bridge.GetStaticIntField(CONSTANTS, "VIRTUAL_KEY"), std::nullopt);
    EXPECT_THAT(LogsWith("ExceptionInInitializerError"), testing::SizeIs(1));
    EXPECT_EQ(phone.bridge.GetStaticIntField(CONSTANTS, "LONG_PRESS"), std::nullopt);
    EXPECT_THAT(LogsWith("NoClassDefFoundError"), testing::SizeIs(1));
}

// A field that exists but holds null is an ordinary answer, unlike a missing field, so nothing is
// logged.
TEST_F(JniAndroidBridgeTest, ANullStaticObjectReadsEmptyWithoutComplaint) {
    Phone phone({"no-activity", "activity"});
    EXPECT_FALSE(phone.Activity());
    EXPECT_TRUE(LogsWith("android bridge").empty());
}

TEST_F(JniAndroidBridgeTest, WithoutAClassLoaderClassesComeFromTheVmsClassPath) {
    JniAndroidBridge bridge(Vm());
    EXPECT_EQ(bridge.GetStaticIntField("java.lang.Integer", "MAX_VALUE"), 2147483647);
    EXPECT_EQ(bridge.GetStaticIntField(CONSTANTS, "LONG_PRESS"), std::nullopt);
    EXPECT_THAT(LogsWith("no class android.view.HapticFeedbackConstants: java.lang.NoClassDefFoundError"),
                testing::SizeIs(1));
}

// Hundreds of answered and failed calls leave no local reference and no exception behind: the
// JNI checker would speak past 32 live local references or at a call made with one pending.
TEST_F(JniAndroidBridgeTest, ManyCallsLeaveNothingBehind) {
    Phone phone({"throwing-view", "constants", "activity"});
    // Each round mixes one read that succeeds with a missing constant, a missing class, a missing
    // object field and a call that throws, so the clean-up of each path is repeated 200 times.
    for (int i = 0; i < 200; ++i) {
        phone.bridge.GetStaticIntField(CONSTANTS, "KEYBOARD_TAP");
        phone.bridge.GetStaticIntField(CONSTANTS, "CLOCK_TICK");
        phone.bridge.GetStaticIntField("android.view.NoSuchConstants", "LONG_PRESS");
        phone.bridge.GetObjectField(phone.Activity(), "surface");
        phone.bridge.CallBooleanMethod(phone.View(), "performHapticFeedback", 3);
    }
    // Compares length only: one record is 25 characters, so 200 calls make 5000.
    EXPECT_EQ(phone.standIns.Calls().size(), 200 * std::string("performHapticFeedback(3);").size());
}

TEST_F(JniAndroidBridgeTest, AThreadTheVmDoesNotKnowGetsNothing) {
    Phone phone({"constants"});
    // Starts at 5 so that an empty value afterwards proves the thread stored its result.
    std::optional<int32_t> read = 5;
    std::thread stranger([&] { read = phone.bridge.GetStaticIntField(CONSTANTS, "LONG_PRESS"); });
    // Joined before the value is read, as the thread writes to it by reference.
    stranger.join();
    EXPECT_EQ(read, std::nullopt);
    EXPECT_THAT(LogsWith("this thread is not attached to the Java VM"), testing::SizeIs(1));
}

}  // namespace
