/*
 * Builds the engine's services without a window and checks that they are wired up, keep their
 * settings on disk and start the social SDK from the right ids. Each test works in its own
 * temporary folder. Settings reach the disk when an engine goes away, so tests end one engine's
 * scope before they read the file or build the next engine on the same folder.
 */
#include "app/EngineServices.h"

#include <gtest/gtest.h>

#include "platform/StoreTempFolder.h"
#include "platform/anim/TweenSystem.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiInputModule.h"

namespace {

// The data folder is a subfolder of the temporary one, which is why tests read and write
// "data/settings.json".
app::RunConfig Headless(const StoreTempFolder& folder) {
    return app::RunConfig{true, (folder.Path() / "data").string()};
}

TEST(EngineServices, HeadlessEngineHasEveryServiceButTheWindow) {
    StoreTempFolder folder;
    eng::Engine engine;
    const app::GameServices s = app::BuildEngineServices(engine, Headless(folder));
    EXPECT_EQ(s.dataFolder, folder.Path() / "data");
    // Comparing pointers shows that the struct refers to the very services the engine holds, and
    // not to a second set.
    EXPECT_EQ(s.settings, engine.TryService<eng::SettingsStore>());
    EXPECT_EQ(s.input, engine.TryService<eng::Input>());
    EXPECT_EQ(s.ui, engine.TryService<eng::UiInputModule>());
    EXPECT_EQ(s.physics, engine.TryService<eng::PhysicsWorld>());
    EXPECT_EQ(s.tweens, engine.TryService<eng::TweenSystem>());
    EXPECT_EQ(s.audio, engine.TryService<eng::AudioService>());
    EXPECT_EQ(s.device, engine.TryService<eng::DeviceServices>());
    EXPECT_NE(s.script, nullptr);
    EXPECT_EQ(s.render, nullptr);
}

TEST(EngineServices, SettingsLiveInTheDataFolderAndAreSavedWithTheEngine) {
    StoreTempFolder folder;
    {
        // The engine lives only inside this block. Its end saves the settings, so the file is read
        // after the closing brace.
        eng::Engine engine;
        app::BuildEngineServices(engine, Headless(folder)).settings->SetInt("Level", 4);
    }
    EXPECT_NE(folder.Read("data/settings.json").find("\"Level\": 4"), std::string::npos);
}

// Every call builds a new engine on the same folder, so it sees the settings file as the last call
// or the test left it.
bool SocialStarts(const StoreTempFolder& folder) {
    eng::Engine engine;
    eng::SocialSdk& social = app::BuildEngineServices(engine, Headless(folder)).device->Social();
    social.Initialize({});
    // Start-up is given two frames before the answer is read.
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    return social.IsInitialized();
}

TEST(EngineServices, AnalyticsStartWithTheShippedIdsUnlessTheSettingsNameOthers) {
    StoreTempFolder folder;
    EXPECT_TRUE(SocialStarts(folder)) << "a fresh install starts with the ids the build ships";
    EXPECT_EQ(folder.Read("data/settings.json").find("social_app_id"), std::string::npos)
        << "the shipped ids are not copied into the settings";
    // An id that is present but empty differs from one that is absent: the first call had no such
    // entry and fell back to the shipped ids.
    folder.Write("data/settings.json", R"({"texts":{"social_app_id":""}})");
    EXPECT_FALSE(SocialStarts(folder)) << "an empty id in the settings overrides the shipped one; no id, no start";
    folder.Write("data/settings.json", R"({"texts":{"social_app_id":"app-1","social_client_token":"token-1"}})");
    EXPECT_TRUE(SocialStarts(folder));
    EXPECT_NE(folder.Read("data/settings.json").find("app-1"), std::string::npos) << "the ids stay where they were";
}

}  // namespace
