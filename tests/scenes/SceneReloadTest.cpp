#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/DevPanel.h"
#include "platform/core/Scene.h"

namespace {

struct Reload {
    bool dev;
    float endAfterEdit;  // m from the start line
};

class SceneReloadTest : public testing::TestWithParam<Reload> {
protected:
    SceneReloadTest() { DevPanel::enabled = GetParam().dev; }
    ~SceneReloadTest() override { DevPanel::enabled = false; }

    float Z(const std::string& name) const { return world.engine->Find(name)->Position().z; }
    void LoadPlay() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }

    GameWorld world;
    SceneFolder folder;
};

// An edited strip needs no rebuild of the game: with --dev it is there at the next load of the
// play scene, the stunt show moved on to its new end; without, the files read at the start stay.
TEST_P(SceneReloadTest, AnEditedStripShowsAtTheNextLoadOnlyWithDev) {
    LoadPlay();
    ASSERT_EQ(Z("track_1_end"), 700.0f);
    ASSERT_EQ(Z("stunts"), 700.0f);
    folder.Set("strip", "/toEnd", 650);
    LoadPlay();
    EXPECT_EQ(Z("track_1_end"), GetParam().endAfterEdit);
    EXPECT_EQ(Z("stunts"), GetParam().endAfterEdit);
}

INSTANTIATE_TEST_SUITE_P(Dev, SceneReloadTest, testing::Values(Reload{true, 650.0f}, Reload{false, 700.0f}),
                         [](const auto& info) { return info.param.dev ? "Dev" : "Plain"; });

}  // namespace
