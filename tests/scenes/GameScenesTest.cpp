/*
 * Loads the start and play scenes headless through a GameWorld and checks what was built: objects
 * and components, HUD wiring, sounds, meshes left unmade, and one pass of the game flow into the
 * next level. All but two tests begin with LoadPlay; the other two enter by the start scene. The
 * tests then reach the objects through world.engine or through the instance pointers of
 * GameManager and AudioManager. Where a test checks that a mesh is still unmade, it must read the
 * renderer's mesh before calling DrawnMesh, because that call makes it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "camera/FlyCoin.h"
#include "car/Player.h"
#include "flow/GameManager.h"
#include "flow/GameWorld.h"
#include "flow/Names.h"
#include "hud/DevPanel.h"
#include "hud/PlayUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/fx/Camera.h"
#include "platform/fx/DirectionalLight.h"
#include "platform/fx/MeshRenderer.h"
#include "platform/fx/PostProcessVolume.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/HudControls.h"
#include "services/AudioManager.h"
#include "services/Prepare.h"

namespace {

class GameScenesTest : public ::testing::Test {
protected:
    // Runs one frame after the load, so the tests see the scene as it stands after its first
    // update and not as just built.
    void LoadPlay() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }
    // Uses EXPECT because gtest's fatal ASSERT checks return without a value, which a function
    // returning a reference can't do.
    eng::GameObject& Object(const std::string& name) const {
        eng::GameObject* object = world.engine->Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // gtest builds a new fixture for each test, so each one gets its own world. Static state such
    // as DevPanel::enabled outlives it and has to be put back by the test.
    GameWorld world;
};

TEST_F(GameScenesTest, TheStartSceneHoldsOnlyTheStartUpAndHandsOver) {
    world.Load(scenes::START_SCENE);
    const auto& roots = world.engine->ActiveScene().Roots();
    // Fatal, because the next lines index roots[0].
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_EQ(roots[0]->Components().size(), 1u);
    EXPECT_NE(roots[0]->GetComponent<Prepare>(), nullptr);
    // The frames replace the active scene, so roots, which refers into the start scene, must not
    // be read after this.
    world.Frames(2);
    EXPECT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
}

TEST_F(GameScenesTest, ThePlaySceneWiresTheControllerToItsHud) {
    LoadPlay();
    GameManager& gm = *GameManager::instance;
    PlayUI& ui = *gm.playUI;
    EXPECT_EQ(&ui.Owner(), &Object("Canvas"));
    EXPECT_NE(ui.Owner().GetComponent<eng::Canvas>(), nullptr);
    EXPECT_TRUE(ui.tipText && ui.coinText && ui.levelText && ui.moneyIcon && ui.nextButton && ui.startButton &&
                ui.noThanksButton && ui.coinTextAnim);
    EXPECT_EQ(ui.startButton->controlName, "start");
    EXPECT_EQ(ui.moneyIcon->sprite.name, "coin");
    // These three objects are built with the scene but start inactive, so the HUD's pointers to
    // them are set even while nothing of them shows.
    EXPECT_FALSE(ui.nextButton->Owner().ActiveSelf());
    EXPECT_FALSE(ui.noThanksButton->Owner().ActiveSelf());
    EXPECT_FALSE(ui.tipText->Owner().ActiveSelf());
}

// Scripts are checked against the list before a run starts, so it must name every button the
// play scene has, the developer panel's too, and nothing else.
TEST_F(GameScenesTest, TheListOfHudControlsNamesEveryButtonOfThePlayScene) {
    // Must be on before the load for the panel's buttons to be built with the scene. It goes off
    // again straight after, so that tests run later in the same process don't get the panel.
    DevPanel::enabled = true;
    LoadPlay();
    DevPanel::enabled = false;
    // A button with an empty controlName is skipped and needs no entry in the list. Two buttons
    // sharing a name count once.
    std::set<std::string> buttons;
    for (const auto& root : world.engine->ActiveScene().Roots())
        for (const eng::Button* button : root->GetComponentsInChildren<eng::Button>(true))
            if (!button->controlName.empty()) buttons.insert(button->controlName);
    const std::vector<std::string>& listed = scenes::HudControlNames();
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), buttons);
    // Comparing sets hides a repeat, so the sizes are compared as well: a list of "start", "start"
    // makes a set of 1 against a size of 2.
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a name listed twice";
}

TEST_F(GameScenesTest, TheHudFitsTheReferenceCanvas) {
    LoadPlay();
    const eng::Rect canvas{eng::Vec2(0.0f), eng::Vec2(eng::Canvas::REFERENCE_WIDTH, eng::Canvas::REFERENCE_HEIGHT)};
    for (auto* rect : Object("Canvas").GetComponentsInChildren<eng::RectTransform>(true)) {
        // Two corners are enough: an axis-aligned rectangle lies inside another when both its
        // least and its greatest corner do.
        const eng::Rect r = rect->CanvasRect();
        EXPECT_TRUE(canvas.Contains(r.min) && canvas.Contains(r.Max())) << rect->Owner().name;
    }
}

TEST_F(GameScenesTest, TheWorldHasACameraWithItsEffectsALightAndGround) {
    LoadPlay();
    eng::Camera* camera = eng::Camera::Main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Owner().tag, "MainCamera");
    auto* volume = camera->GetComponent<eng::PostProcessVolume>();
    ASSERT_TRUE(volume && volume->profile);
    // The count is fatal because the profile is indexed next. The constants are positions in it,
    // so finding the right kind at each shows that the effects were added in the order the
    // constants assume.
    ASSERT_EQ(volume->profile->EffectCount(), 4u);
    EXPECT_EQ(volume->profile->Effect(eng::PostProcessProfile::CHROMATIC_ABERRATION).kind,
              eng::PostEffectKind::ChromaticAberration);
    EXPECT_EQ(volume->profile->Effect(eng::PostProcessProfile::VIGNETTE).kind, eng::PostEffectKind::Vignette);
    EXPECT_NE(Object("Directional Light").GetComponent<eng::DirectionalLight>(), nullptr);
    EXPECT_NE(Object("Ground").GetComponent<eng::MeshRenderer>(), nullptr);
}

TEST_F(GameScenesTest, TheSoundManagerHasTwoSourcesAndSynthesisedClips) {
    LoadPlay();
    AudioManager& audio = *AudioManager::instance;
    ASSERT_TRUE(audio.srcBgm && audio.srcSfx);
    EXPECT_TRUE(audio.srcBgm->loop);
    ASSERT_TRUE(audio.srcBgm->clip);
    EXPECT_GT(audio.srcBgm->clip->Length(), 1.0f);
    // Holds pointers to the manager's clip handles, so the loop reads the manager's own fields
    // rather than copies.
    for (const auto* clip : {&audio.tap, &audio.pick, &audio.tab, &audio.ticking}) {
        ASSERT_TRUE(*clip);
        EXPECT_TRUE((*clip)->HasData()) << (*clip)->name;
        EXPECT_LT((*clip)->Length(), 0.5f) << (*clip)->name;
    }
    // Compared by address: the manager has to belong to the engine's persistent scene and not to
    // the play scene just loaded.
    EXPECT_EQ(audio.Owner().OwnerScene(), &world.engine->PersistentScene());
}

// Nothing draws a headless run, so the stunt decks' ribbons wait to be made at their first draw;
// the next build of the scene then hands out the same ones.
TEST_F(GameScenesTest, HeadlessTheDecksAreNotMeshedAndABuildAgainSharesTheirRibbons) {
    LoadPlay();
    // Walks whichever scene is active at the time of the call, so it can be used again after the
    // second load.
    const auto decks = [&] {
        std::vector<const eng::MeshRenderer*> out;
        for (const auto& root : world.engine->ActiveScene().Roots())
            for (const eng::MeshRenderer* r : root->GetComponentsInChildren<eng::MeshRenderer>(true))
                if (r->meshMaker && r->Owner().name == "deck") out.push_back(r);
        return out;
    };
    const std::vector<const eng::MeshRenderer*> first = decks();
    ASSERT_EQ(first.size(), 3u) << "one deck per jump path";
    for (const eng::MeshRenderer* deck : first) EXPECT_EQ(deck->mesh, nullptr);
    // The handles are kept apart from the renderers because the second load replaces the scene
    // that the pointers in first lead into. After it only drawn may be used.
    std::vector<eng::MeshHandle> drawn;
    for (const eng::MeshRenderer* deck : first) drawn.push_back(deck->DrawnMesh());
    for (const eng::MeshHandle& mesh : drawn) EXPECT_GT(mesh->positions.size(), 1000u);

    LoadPlay();
    const std::vector<const eng::MeshRenderer*> again = decks();
    ASSERT_EQ(again.size(), 3u);
    // Handles are compared, not vertices, so an equal but newly made ribbon would fail. Matching
    // by index relies on both builds placing the decks in the same order.
    for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]->DrawnMesh(), drawn[i]);
}

// The strip's paint, boards and gantry are boxes by the hundred: a headless build leaves them
// unmade, and the first draw makes each one whole.
TEST_F(GameScenesTest, HeadlessTheStripsBoxesWaitToBeMadeAtTheirFirstDraw) {
    LoadPlay();
    const eng::GameObject* track = world.engine->ActiveScene().Find("Track");
    ASSERT_NE(track, nullptr);
    std::map<std::string, size_t> boxes;
    for (const eng::MeshRenderer* r : track->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (!r->meshMaker) continue;
        EXPECT_EQ(r->mesh, nullptr) << r->Owner().name;
        // A box has 6 faces of 4 corners, 24 positions, so a mesh of 48 positions counts as 2
        // boxes. The division drops remainders, and anything under 24 positions counts as none.
        boxes[r->Owner().name] = r->DrawnMesh()->positions.size() / 24;
    }
    // Indexing the map with a name that was not found adds it with 0, so a missing object fails
    // here too.
    for (const char* name : {"LaneEdges", "LaneDivider", "White", "Black", "DistanceBoards", "Gantry", "Banner"})
        EXPECT_GT(boxes[name], 0u) << name;
    EXPECT_EQ(boxes["LaneEdges"], 2u);
    EXPECT_EQ(boxes["Gantry"], 2u);
    EXPECT_EQ(boxes["Banner"], 1u);
    EXPECT_GT(boxes["LaneDivider"], 20u);
}

// The scenery, the cars and the stunt stretch's props are shapes of a few kinds and sizes: a
// headless build makes none of their meshes, and a first draw makes one for every object of
// the same shape, so they draw as copies of it.
TEST_F(GameScenesTest, HeadlessThePropsWaitToBeMadeAndOneShapeMakesOneMesh) {
    LoadPlay();
    // Gathers the distinct mesh addresses drawn under each object name. A set of size 1 means that
    // all objects of that name share one mesh.
    std::map<std::string, std::set<const eng::Mesh*>> drawn;
    size_t props = 0;
    for (const char* root : {"stunts", "Scenery", "PlayerCarrier"}) {
        const eng::GameObject* group = world.engine->ActiveScene().Find(root);
        ASSERT_NE(group, nullptr) << root;
        for (const eng::MeshRenderer* r : group->GetComponentsInChildren<eng::MeshRenderer>(true)) {
            // Checked for each renderer just before its own draw. Others of the same shape may
            // have been drawn by then, so this also requires that drawing one leaves the mesh of
            // the rest unset.
            EXPECT_EQ(r->mesh, nullptr) << r->Owner().name << " was meshed before any draw";
            ++props;
            drawn[r->Owner().name].insert(r->DrawnMesh().get());
        }
    }
    // A floor on the count, so the checks in the loop can't pass just because the groups were
    // nearly empty.
    EXPECT_GT(props, 200u);
    for (const char* name : {"pillar", "coin_face", "board", "ramp_rail"}) {
        ASSERT_EQ(drawn[name].size(), 1u) << name;
        EXPECT_NE(*drawn[name].begin(), nullptr) << name;
    }
    EXPECT_EQ(drawn["WheelFLModel"], drawn["WheelFRModel"]) << "the front tyres are copies of one mesh";
}

TEST_F(GameScenesTest, TheRewardCoinTemplateWaitsSwitchedOff) {
    LoadPlay();
    eng::GameObject* coin = Object("Canvas").FindChild("FlyCoin");
    ASSERT_NE(coin, nullptr);
    EXPECT_FALSE(coin->ActiveSelf());
    ASSERT_NE(coin->GetComponent<FlyCoin>(), nullptr);
    EXPECT_EQ(coin->GetComponent<FlyCoin>()->range, 100.0f);
    EXPECT_EQ(coin->GetComponent<eng::Image>()->sprite.name, "coin");
}

// While the car rides a path its chassis box is off; the chase camera aims its occlusion ray
// at the car's origin, and the box left on must stop that ray whatever side it comes from.
TEST_F(GameScenesTest, WithItsChassisOffTheCarStillStopsARayAimedAtItsOrigin) {
    LoadPlay();
    eng::GameObject& car = GameManager::instance->player->Owner();
    // Leaves only the car's remaining collision shapes to stop the rays.
    car.GetComponent<eng::Collider>()->SetEnabled(false);
    for (const eng::Vec3 from : {eng::Vec3(0, 10, 0), eng::Vec3(8, 4, -3), eng::Vec3(-6, 2, 5), eng::Vec3(0, 0.3f, -9),
                                 eng::Vec3(10, 0, 0), eng::Vec3(0.9f, 12, 1.5f)}) {
        // The offsets put the start of the ray above the car, on either side, level with its
        // origin and low down behind it.
        const eng::Vec3 origin = car.Position() + from;
        const auto hit = eng::Physics::Raycast(origin, car.Position() - origin);
        ASSERT_TRUE(hit) << from.x << ", " << from.y << ", " << from.z;
        EXPECT_EQ(hit->object->name, car.name);
        // The ray runs from the offset point back to the origin, so a hit nearer than the offset's
        // length lies before the origin: for (0, 10, 0) that is any distance under 10.
        EXPECT_LT(hit->distance, glm::length(from));
    }
}

TEST_F(GameScenesTest, AWonRaceLeadsThroughNoThanksIntoTheNextLevel) {
    world.Load(scenes::START_SCENE);
    // The first test finds the play scene active after two frames; the third gives it one more
    // before the press.
    world.Frames(3);
    world.Press("start");
    EXPECT_EQ(GameManager::instance->gp, GamePhase::Start);
    EXPECT_TRUE(AudioManager::instance->srcBgm->IsPlaying()) << "the music starts with the first race";
    // The phase is set by hand so that GameEnd can be called without driving a race.
    GameManager::instance->gp = GamePhase::GameOver;
    GameManager::instance->GameEnd(true);
    world.Press("next");
    EXPECT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
    // The instance is read afresh on each line instead of being kept in a reference, so these
    // checks see the manager that stands after the press.
    EXPECT_EQ(GameManager::instance->gp, GamePhase::Prepare);
    EXPECT_EQ(GameManager::instance->playUI->levelText->text, "Level 2");
    EXPECT_EQ(GameManager::instance->playUI->coinText->text, "100");
    EXPECT_TRUE(GameManager::instance->playUI->startButton->Owner().ActiveSelf());
}

}  // namespace
