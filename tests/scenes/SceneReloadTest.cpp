#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/DevPanel.h"
#include "platform/core/Scene.h"
#include "platform/fx/MeshRenderer.h"

namespace {

struct Reload {
    bool dev;
    float endAfterEdit;  // m from the start line
};

// The play scene built from scene files a test may edit.
class SceneFilesTest : public testing::Test {
protected:
    float Z(const std::string& name) const { return world.engine->Find(name)->Position().z; }
    void LoadPlay() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }

    GameWorld world;
    SceneFolder folder;
};

class SceneReloadTest : public SceneFilesTest, public testing::WithParamInterface<Reload> {
protected:
    SceneReloadTest() { DevPanel::enabled = GetParam().dev; }
    ~SceneReloadTest() override { DevPanel::enabled = false; }
};

// An edited strip needs no rebuild of the game: with --dev it is there at the next load of the
// play scene, the stunt show moved on to its new end; without, the files read at the start stay.
TEST_P(SceneReloadTest, AnEditedStripShowsAtTheNextLoadOnlyWithDev) {
    LoadPlay();
    ASSERT_EQ(Z("track_1_end"), 155.0f);
    ASSERT_EQ(Z("stunts"), 155.0f);
    folder.Set("strip", "/toEnd/2", 180);  // level 1 races a car of three gears
    LoadPlay();
    EXPECT_EQ(Z("track_1_end"), GetParam().endAfterEdit);
    EXPECT_EQ(Z("stunts"), GetParam().endAfterEdit);
}

// A place is dressed by data alone: scenery written into its file stands in the scene.
TEST_F(SceneFilesTest, SceneryOfThePlaceFileStandsInTheScene) {
    folder.Set("place", "/materials", {{{"name", "bark"}, {"colour", {0.4, 0.25, 0.1, 1}}}});
    folder.Set("place", "/scenery",
               {{{"name", "tree"},
                 {"at", {-12, 0, 150}},
                 {"box", {0.5, 4, 0.5}},
                 {"centre", {0, 2, 0}},
                 {"material", "bark"}}});
    LoadPlay();
    eng::GameObject* tree = world.engine->Find("tree");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Parent()->name, "Scenery");
    EXPECT_EQ(tree->Position(), eng::Vec3(-12.0f, 0.0f, 150.0f));
    const auto* look = tree->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->material->name, "bark");
    EXPECT_EQ(look->material->color, eng::Vec4(0.4f, 0.25f, 0.1f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Dev, SceneReloadTest, testing::Values(Reload{true, 180.0f}, Reload{false, 155.0f}),
                         [](const auto& info) { return info.param.dev ? "Dev" : "Plain"; });

}  // namespace
