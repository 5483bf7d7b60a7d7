#include <gmock/gmock.h>

#include <memory>

#include "JniTestFixture.h"
#include "platform/StoreTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/DesktopSocialSdk.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/JniAndroidBridge.h"
#include "platform/store/SettingsStore.h"
#include "services/Haptics.h"

namespace {

// An engine whose Android bridge is the JNI one, on a phone made of stand-in classes. The
// haptics handles outlive an engine, so they start over with each phone.
class JniPhone {
public:
    explicit JniPhone(const std::vector<const char*>& folders) : standIns(folders) {
        Haptics::Reset();
        engine.EmplaceService<eng::SettingsStore>(folder.Path());
        engine.EmplaceService<eng::DeviceServices>(
            std::make_unique<eng::JniAndroidBridge>(TestJvm::Get().Vm(), standIns.Loader()),
            std::make_unique<eng::DesktopSocialSdk>(folder.Path(), eng::SocialSdkConfig{}),
            std::make_unique<eng::DesktopAttributionSdk>(folder.Path(), eng::AttributionSdkConfig{}));
    }
    ~JniPhone() { Haptics::Reset(); }

    // A Light, a Medium and a Heavy pulse.
    static void Pulses() {
        Haptics::Feedback(0.1f);
        Haptics::Feedback(0.5f);
        Haptics::Feedback(0.9f);
    }

    StandIns standIns;
    StoreTempFolder folder;
    eng::Engine engine;
};

struct HapticsCase {
    const char* name;
    std::vector<const char*> folders;
    // The constants and the view could be fetched.
    bool fetched;
    // What the view is asked for by the three pulses.
    std::string calls;
};

std::ostream& operator<<(std::ostream& out, const HapticsCase& c) { return out << c.name; }

const std::string ALL_THREE = "performHapticFeedback(0);performHapticFeedback(1);performHapticFeedback(3);";

const HapticsCase CASES[] = {
    {"AndroidsConstants", {"constants", "activity"}, true, ALL_THREE},
    {"OtherConstants",
     {"renumbered-constants", "activity"},
     true,
     "performHapticFeedback(10);performHapticFeedback(20);performHapticFeedback(30);"},
    {"ViewHeldByABaseClass", {"inherited-view", "constants", "activity"}, true, ALL_THREE},
    {"ViewThatThrows", {"throwing-view", "constants", "activity"}, true, ALL_THREE},
    {"NoConstantsClass", {"activity"}, false, ""},
    {"NoKeyboardTapConstant", {"no-keyboard-tap", "activity"}, false, ""},
    {"ConstantsThatFailToLoad", {"failing-constants", "activity"}, false, ""},
    {"NoActivityClass", {"constants"}, false, ""},
    {"NoActivityYet", {"no-activity", "constants", "activity"}, false, ""},
    {"NoViewField", {"no-view-field", "constants", "activity"}, false, ""},
    {"ViewWithoutTheMethod", {"no-feedback-method", "constants", "activity"}, true, ""},
};

class JniHapticsTest : public JniTest, public testing::WithParamInterface<HapticsCase> {};

TEST_P(JniHapticsTest, PulsesReachTheViewOrStopAfterAFailedFetch) {
    const HapticsCase& c = GetParam();
    JniPhone phone(c.folders);
    JniPhone::Pulses();
    EXPECT_EQ(phone.standIns.Calls(), c.calls);
    EXPECT_TRUE(Haptics::androidInited);
    EXPECT_THAT(LogsWith("Haptics::InitVibratorAndroid!"), testing::SizeIs(1)) << "the handles are fetched once";

    // The rest of the run: after a failed fetch the bridge is not asked again and nothing is
    // sent; a fetched view is asked at every pulse.
    const size_t logged = eng::LogSink::Captured().size();
    JniPhone::Pulses();
    EXPECT_EQ(phone.standIns.Calls(), c.calls + c.calls);
    if (!c.fetched) {
        EXPECT_EQ(eng::LogSink::Captured().size(), logged) << "the bridge was asked again";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, JniHapticsTest, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<HapticsCase>& info) { return info.param.name; });

TEST_F(JniTest, AViewThatThrowsIsLoggedAtEveryPulseAndTheGameGoesOn) {
    JniPhone phone({"throwing-view", "constants", "activity"});
    for (int i = 0; i < 4; ++i) Haptics::Feedback(0.5f);
    EXPECT_THAT(LogsWith("performHapticFeedback(1): java.lang.IllegalStateException: vibrator gone"),
                testing::SizeIs(4));
}

TEST_F(JniTest, WithTheSwitchOffTheRuntimeIsNeverTouched) {
    JniPhone phone({"constants", "activity"});
    phone.engine.Service<eng::SettingsStore>().SetInt("Haptics", 0);
    JniPhone::Pulses();
    EXPECT_FALSE(Haptics::androidInited);
    EXPECT_EQ(phone.standIns.Calls(), "");
    EXPECT_TRUE(LogsWith("android bridge").empty());
}

}  // namespace
