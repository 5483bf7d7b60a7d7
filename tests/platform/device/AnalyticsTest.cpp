/*
 * Runs the desktop social and attribution SDKs and reads back what they record. Both write to one
 * analytics.jsonl in a directory of the test's own, one JSON object per line in the order of the
 * calls, and the fixture also gathers the parameters from the matching trace events. The social
 * SDK has to be initialised first and completes on a scene frame, so tests step the scene before
 * logging through it; the attribution SDK needs only its key.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/device/DesktopAndroidBridge.h"
#include "platform/device/DesktopAttributionSdk.h"
#include "platform/device/DesktopSocialSdk.h"
#include "platform/device/DeviceServices.h"
#include "platform/fx/FxTestScene.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The token and the key are repeated as literals in the search that ends the JSON line test;
// changed here alone, that search would pass without checking anything.
const eng::SocialSdkConfig SOCIAL{"test-app", "test-token"};
const eng::AttributionSdkConfig ATTRIBUTION{"test.app", "test-key"};

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's files.
        dataDir =
            fs::temp_directory_path() / ("shiftline-analytics-" + std::to_string(::getpid()) + "-" + info->name());
        // A directory left by an earlier run with the same process id would add its lines to this
        // test's counts.
        fs::remove_all(dataDir);
        eng::Trace::SetListener([this](const std::string& event, const eng::TraceFields& fields) {
            if (event == "analytics") traced.push_back(std::get<std::string>(fields.at(2).second));  // params
        });
    }
    ~AnalyticsTest() override {
        eng::Trace::SetListener(nullptr);
        fs::remove_all(dataDir);
    }

    std::vector<json> Lines() const {
        std::vector<json> out;
        std::ifstream file(dataDir / "analytics.jsonl");
        // Parsing throws on a malformed line, so reading the file is itself the check that each
        // line is valid JSON. A missing file gives an empty list.
        for (std::string line; std::getline(file, line);) out.push_back(json::parse(line));
        return out;
    }
    std::string FileText() const {
        std::ifstream file(dataDir / "analytics.jsonl");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    eng::DesktopSocialSdk& AddServices(FxTestScene& scene, eng::SocialSdkConfig social = SOCIAL) {
        auto sdk = std::make_unique<eng::DesktopSocialSdk>(dataDir, std::move(social));
        // Taken before the pointer is moved into the service; it stays good while the scene's
        // engine keeps the service.
        eng::DesktopSocialSdk& ref = *sdk;
        scene.engine.EmplaceService<eng::DeviceServices>(
            std::make_unique<eng::DesktopAndroidBridge>(), std::move(sdk),
            std::make_unique<eng::DesktopAttributionSdk>(dataDir, ATTRIBUTION));
        return ref;
    }
    // The callback holds references to both arguments, so they must outlive the frame on which it
    // runs. A true completed says that the attempt ended, not that it succeeded, which is why the
    // SDK is asked before activating.
    static void Start(eng::SocialSdk& sdk, bool& completed) {
        sdk.Initialize([&sdk, &completed] {
            completed = true;
            if (sdk.IsInitialized()) sdk.ActivateApp();
        });
    }

    fs::path dataDir;
    std::vector<std::string> traced;
};

// Starts the SDK from a component's first frame, as the start-up scene does.
struct Starter : eng::Component {
    std::function<void()> onStart;
    // onStart must be set before the component's first frame: calling an empty std::function
    // throws.
    void Start() override { onStart(); }
};

}  // namespace

TEST_F(AnalyticsTest, TheSocialSdkReportsInitialisedOnlyOnALaterFrame) {
    FxTestScene scene;
    eng::DesktopSocialSdk& sdk = AddServices(scene);
    bool completed = false;
    // Initialize is called here from within the first frame, and its completion must wait for the
    // second even though that frame is still running.
    scene.Create("Prepare")->AddComponent<Starter>()->onStart = [&] { Start(sdk, completed); };

    scene.Frames(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(sdk.IsInitialized());
    scene.Frames(1);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_EQ(eng::DeviceServices::Current()->Social().IsInitialized(), true);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "activate_app");
    EXPECT_EQ(lines[0]["frame"], 2);
}

TEST_F(AnalyticsTest, WithoutAnAppIdTheSocialSdkFailsToStartAndDropsEvents) {
    FxTestScene scene;
    eng::DesktopSocialSdk& sdk = AddServices(scene, eng::SocialSdkConfig{"", "token"});
    bool completed = false;
    Start(sdk, completed);
    // Capture begins after Initialize and still sees the failure, because the failure is logged on
    // the frame that completes the start.
    eng::LogSink::StartCapture();
    scene.Frames(1);
    // The callback runs on failure too, so a caller waiting for it is not left hanging.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sdk.IsInitialized());
    sdk.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", "3"}});
    EXPECT_EQ(eng::LogSink::TakeCapture().size(), 2u);  // the failed start, the dropped event
    EXPECT_FALSE(fs::exists(dataDir / "analytics.jsonl"));
    EXPECT_TRUE(traced.empty());
}

TEST_F(AnalyticsTest, EveryEventIsOneValidJsonLineWithItsNameAndParameters) {
    FxTestScene scene;
    eng::DesktopSocialSdk& social = AddServices(scene);
    bool completed = false;
    Start(social, completed);
    scene.Frames(1);
    ASSERT_TRUE(social.IsInitialized());
    eng::AttributionSdk& attribution = eng::DeviceServices::Current()->Attribution();

    social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"fb_level", "7"}});
    attribution.SendEvent("af_level_achieved", {{"af_level", "7"}});
    // The quotes and the newline in this value must be escaped in the file; a raw newline would
    // split the event over two lines.
    social.LogAppEvent("fb_mobile_tutorial_completion", 2.5f,
                       {{"fb_content_id", "intro \"one\"\n"}, {"fb_success", 1}});
    // The amount has to be written as 1.99, since it is compared with the double 1.99; the float
    // simply widened would read 1.9900000095.
    social.LogPurchase(1.99f, "EUR", {{"fb_num_items", 2}});
    attribution.SendEvent("_level_complete", {{"af_level", "7"}});

    const auto lines = Lines();
    // The five events sent above, plus the activate_app that Start logs first.
    ASSERT_EQ(lines.size(), 6u);
    const json expected[] = {
        {{"sdk", "social"}, {"name", "activate_app"}, {"params", json::object()}},
        {{"sdk", "social"}, {"name", "fb_mobile_level_achieved"}, {"params", {{"fb_level", "7"}}}},
        {{"sdk", "attribution"}, {"name", "af_level_achieved"}, {"params", {{"af_level", "7"}}}},
        {{"sdk", "social"},
         {"name", "fb_mobile_tutorial_completion"},
         {"params", {{"fb_content_id", "intro \"one\"\n"}, {"fb_success", 1}}},
         {"valueToSum", 2.5}},
        {{"sdk", "social"},
         {"name", "purchase"},
         {"params", {{"fb_num_items", 2}}},
         {"amount", 1.99},
         {"currency", "EUR"}},
        {{"sdk", "attribution"}, {"name", "_level_complete"}, {"params", {{"af_level", "7"}}}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the listed keys are compared, so a line may carry more, such as its time; a listed
        // key that is missing makes at() throw and fails the test.
        for (const auto& [key, value] : expected[i].items()) EXPECT_EQ(lines[i].at(key), value) << key;
        EXPECT_TRUE(lines[i].contains("t"));
    }
    EXPECT_EQ(traced.size(), 6u);
    // Index 0 is activate_app, so this is the first level event; the trace carries its parameters
    // as JSON text.
    EXPECT_EQ(json::parse(traced[1]), json({{"fb_level", "7"}}));
    // The configuration never reaches the file.
    EXPECT_EQ(FileText().find("test-key"), std::string::npos);
    EXPECT_EQ(FileText().find("test-token"), std::string::npos);
}

TEST_F(AnalyticsTest, WithoutADevKeyTheAttributionSdkSendsNothing) {
    eng::DesktopAttributionSdk sdk(dataDir, eng::AttributionSdkConfig{"test.app", ""});
    eng::LogSink::StartCapture();
    sdk.SendEvent("_level_fail", {{"af_level", "2"}});
    sdk.SendEvent("_level_fail", {{"af_level", "2"}});
    // Two events are dropped but the missing key is logged once.
    EXPECT_EQ(eng::LogSink::TakeCapture().size(), 1u);
    EXPECT_FALSE(fs::exists(dataDir / "analytics.jsonl"));
}
