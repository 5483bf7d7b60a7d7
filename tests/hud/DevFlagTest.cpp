/*
 * Plays the whole game headless twice with the same scripted press, once without and once with the
 * developer option, and compares the money in the two run summaries.
 */
#include <gtest/gtest.h>

#include "app/Runner.h"
#include "hud/DevPanel.h"
#include "platform/StoreTempFolder.h"

namespace {

// A headless run that presses the developer panel's reward control at 1 s.
app::RunOutcome RunPressingFlyMoney(bool dev) {
    // The folder holds both the script and the data directory, so it has to live until RunGame
    // returns.
    StoreTempFolder folder;
    folder.Write("press.txt", "1 dev_fly_money\n");
    app::Options options;
    options.headless = true;
    options.quiet = true;
    options.dev = dev;
    options.script = (folder.Path() / "press.txt").string();
    options.dataDir = (folder.Path() / "data").string();
    options.maxSeconds = 3.0;
    return app::RunGame(options);
}

TEST(DevFlagTest, OnlyDevRunsHaveTheDeveloperPanel) {
    const app::RunOutcome plain = RunPressingFlyMoney(false);
    // A scripted press that finds no control must not fail the run, or the money check below would
    // prove nothing.
    ASSERT_EQ(plain.exitStatus, app::EXIT_NORMAL) << plain.message;
    EXPECT_EQ(plain.summary.money, 0) << "no control to press";

    const app::RunOutcome dev = RunPressingFlyMoney(true);
    ASSERT_EQ(dev.exitStatus, app::EXIT_NORMAL) << dev.message;
    EXPECT_GE(dev.summary.money, 50);
    EXPECT_LT(dev.summary.money, 200);
    EXPECT_FALSE(DevPanel::enabled) << "put back when the run ends";
}

}  // namespace
