/*
 * Checks what leaves the engine for the host device: haptic pulses, analytics lines and the notice
 * that files were saved. A RecordingOutlets object installs process-wide hooks when built and
 * clears them when destroyed, so it has to be alive before the action under test. The bridge, the
 * analytics log and the settings store then reach those hooks with no reference to the recorder. A
 * last table covers the vibration pattern chosen for each haptic constant.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/StoreTempFolder.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/device/DesktopAndroidBridge.h"
#include "platform/device/RecordingOutlets.h"
#include "platform/device/VibrationPattern.h"
#include "platform/store/SettingsStore.h"

namespace {

using eng::DesktopAndroidBridge;

TEST(DeviceOutlets, EachHapticFeedbackOnTheViewIsAPulseNamedByItsConstant) {
    RecordingOutlets outlets;
    DesktopAndroidBridge bridge;
    EXPECT_TRUE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "performHapticFeedback", 3));
    EXPECT_TRUE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "performHapticFeedback", 0));
    EXPECT_TRUE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "performHapticFeedback", 1));
    EXPECT_FALSE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "vibrate", 0));
    EXPECT_FALSE(bridge.CallBooleanMethod(DesktopAndroidBridge::ACTIVITY, "performHapticFeedback", 0));
    // Only the three accepted calls pulse, in call order: 3, 0 and 1 arrive as names, while the
    // wrong method and the wrong object add nothing.
    EXPECT_EQ(outlets.pulses, (std::vector<std::string>{"KEYBOARD_TAP", "LONG_PRESS", "VIRTUAL_KEY"}));
}

TEST(DeviceOutlets, WithoutOutletsTheBridgeStillAnswersAndRecords) {
    DesktopAndroidBridge bridge;
    EXPECT_TRUE(bridge.CallBooleanMethod(DesktopAndroidBridge::VIEW, "performHapticFeedback", 1));
    EXPECT_EQ(bridge.HapticRequests(), std::vector<int32_t>{1});
}

TEST(DeviceOutlets, EachAnalyticsLineGoesOutAsWrittenAndTheFolderCountsAsSaved) {
    StoreTempFolder folder;
    RecordingOutlets outlets;
    eng::AnalyticsLog log(folder.Path());
    log.Write("attribution", "af_level_achieved", {{"af_level", "2"}}, nullptr);
    log.Write("social", "fb_mobile_level_achieved", {{"fb_level", "2"}}, nullptr);
    std::ifstream file(folder.Path() / "analytics.jsonl");
    std::vector<std::string> written;
    for (std::string line; std::getline(file, line);) written.push_back(line);
    // getline drops the line ending, so equality here means the outlet gets each line without one.
    EXPECT_EQ(outlets.lines, written);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(written[1])["name"], "fb_mobile_level_achieved");
    // Each Write reports its own save, so two lines make two.
    EXPECT_EQ(outlets.saves, 2);
}

TEST(DeviceOutlets, OnlyASettingsSaveThatWroteItsFileCountsAsSaved) {
    StoreTempFolder folder;
    RecordingOutlets outlets;
    {
        eng::SettingsStore store(folder.Path());
        store.SetInt("Level", 2);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(outlets.saves, 1) << "nothing changed after the save, so none at the end";
    // A plain file takes the place of the store's folder, so no settings file can be created
    // beneath it and Save has to fail.
    folder.Write("in-the-way", "x");
    eng::SettingsStore blocked(folder.Path() / "in-the-way");
    blocked.SetInt("Level", 3);
    EXPECT_FALSE(blocked.Save());
    // Still 1 from the first store: a failed save must not be announced as stored data.
    EXPECT_EQ(outlets.saves, 1);
}

TEST(VibrationPattern, ShortPulsesStrongerFromTheLightConstantToTheHeavyOne) {
    const struct {
        const char* constant;
        std::vector<int> pattern;
    } cases[] = {
        {"LONG_PRESS", {12}}, {"VIRTUAL_KEY", {24}}, {"KEYBOARD_TAP", {40, 30, 40}}, {"CONFIRM", {}}, {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::VibrationPattern(c.constant), c.pattern) << c.constant;
}

}  // namespace
