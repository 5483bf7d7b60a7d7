/*
 * Loads the game's scenes and checks that the pictures their images name exist, and that the play
 * scene opens with its track, cars and HUD drawn. The first test compares names with the atlas and
 * draws nothing; the second steps an offscreen run and reads the captured frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "OffscreenRun.h"
#include "RenderSupport.h"
#include "StartScreenCheck.h"
#include "art/GameArt.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "platform/ui/Image.h"

using namespace eng;
using rendertest::OffscreenRun;

namespace {

// Picture names of every image in the scene, switched on or off, templates included.
void CollectPictures(const GameObject& object, std::set<std::string>& out) {
    // The set merges repeats, so a missing name is reported once per scene. An image without a
    // name adds the empty one, which the atlas answers with plain white.
    if (const Image* image = object.GetComponent<Image>()) out.insert(image->sprite.name);
    for (const auto& child : object.Children()) CollectPictures(*child, out);
}

}  // namespace

TEST(GameScenes, EveryPictureTheScenesNameIsInTheAtlas) {
    std::string error;
    auto assets = RenderAssets::Build(RenderAssets::DefaultFontPath(false), RenderAssets::DefaultFontPath(true),
                                      art::GameArt(), &error);
    ASSERT_NE(assets, nullptr) << error;
    GameWorld world;
    for (const char* scene : {scenes::START_SCENE, Scenes::PLAY_SCENE}) {
        world.Load(scene);
        std::set<std::string> pictures;
        for (const auto& root : world.engine->ActiveScene().Roots()) CollectPictures(*root, pictures);
        for (const std::string& name : pictures)
            EXPECT_NE(assets->FindPicture(name), nullptr) << "\"" << name << "\" of " << scene << " would draw blank";
    }
}

// The first of the race captures: the play scene as it opens, waiting for the start press.
TEST(GameScenes, StartScreenShowsTheTrackUnderTheHud) {
    GameWorld world;
    OffscreenRun run(*world.engine);
    REQUIRE_RUN(run);
    world.Load(Scenes::PLAY_SCENE);
    PixelImage start = run.CaptureAt(1.0, "race_start");
    const FrameDesc& frame = run.Window().LastFrame();
    EXPECT_FALSE(frame.meshes.empty()) << "the track and the cars are drawn";
    EXPECT_FALSE(frame.hud.empty()) << "and the HUD over them";
    // The log also catches a name that is set only while the scene runs, which a walk right after
    // loading cannot see.
    EXPECT_EQ(world.LogCount("renderer: no picture named"), 0);
    rendertest::ExpectStartScreen(start);
}
