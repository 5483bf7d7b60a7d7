#include <gtest/gtest.h>

#include <string>

#include "app/GameProcess.h"
#include "flow/G.h"
#include "hud/DevPanel.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Resources.h"

namespace {

float FirstDrawOf(uint32_t seed) {
    eng::Random::Seed(seed);
    return eng::Random::Value();
}

}  // namespace

// What one run leaves behind is no part of the next: each starts from its setup and an empty
// wallet, and puts the process back when it ends.
TEST(GameProcess, SetsUpOneRunAndPutsTheProcessBackAfterIt) {
    G::dc.AddMoney(5);  // as a run before might have left it
    {
        const app::GameProcess process({.assets = "/assets/of/this/run", .seed = 42, .captureLog = true, .dev = true});
        EXPECT_EQ(eng::Resources::Folder(), "/assets/of/this/run");
        EXPECT_EQ(G::dc.GetMoney(), 0);
        EXPECT_TRUE(DevPanel::enabled);
        const float drawn = eng::Random::Value();
        EXPECT_EQ(drawn, FirstDrawOf(42)) << "the run's seed";
        eng::Log("in the run");
        EXPECT_EQ(eng::LogSink::Captured(), std::vector<std::string>{"in the run"});
        G::dc.AddMoney(7);
    }
    EXPECT_NE(eng::Resources::Folder(), "/assets/of/this/run") << "back to the default folder";
    EXPECT_EQ(G::dc.GetMoney(), 0);
    EXPECT_FALSE(DevPanel::enabled);
}
