#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/DevPanel.h"
#include "platform/core/Scene.h"
#include "platform/fx/Atmosphere.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/TextLabel3D.h"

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

// A place is dressed by data alone: scenery written into its file stands in the scene, under
// the sky written there (level 1 is raced in the first place).
TEST_F(SceneFilesTest, SceneryOfThePlaceFileStandsInTheScene) {
    folder.Set("place", "/places/0/sky/zenith", {0.1, 0.2, 0.3});
    folder.Set("place", "/places/0/materials", {{{"name", "bark"}, {"colour", {0.4, 0.25, 0.1, 1}}}});
    folder.Set("place", "/places/0/scenery",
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
    const eng::GameObject* air = world.engine->Find("Atmosphere");
    ASSERT_NE(air, nullptr);
    EXPECT_EQ(air->GetComponent<eng::Atmosphere>()->zenith, eng::Vec3(0.1f, 0.2f, 0.3f));
}

// The signs a player reads in top gear: the metres left to the ramp, every 50 m back from it on
// the far side of the opponent's lane, none at the start line (level 1's strip is 155 m).
TEST_F(SceneFilesTest, CountdownSignsReadTheMetresLeftToTheRamp) {
    LoadPlay();
    const eng::GameObject* signs = world.engine->Find("Countdown");
    ASSERT_NE(signs, nullptr);
    ASSERT_EQ(signs->ChildCount(), 2u) << "150 m would stand 5 m past the line";
    const char* texts[] = {"100 m", "50 m"};
    for (size_t i = 0; i < 2; ++i) {
        const eng::GameObject* sign = signs->Child(i);
        const auto* label = sign->FindChild("Metres")->GetComponent<eng::TextLabel3D>();
        EXPECT_EQ(label->text, texts[i]);
        EXPECT_FLOAT_EQ(sign->Position().z, 55.0f + 50.0f * static_cast<float>(i));
        EXPECT_LT(sign->Position().x, -6.0f) << "beyond the asphalt on the opponent's side";
    }
}

INSTANTIATE_TEST_SUITE_P(Dev, SceneReloadTest, testing::Values(Reload{true, 180.0f}, Reload{false, 155.0f}),
                         [](const auto& info) { return info.param.dev ? "Dev" : "Plain"; });

}  // namespace
