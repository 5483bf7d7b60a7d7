/*
 * Drives a headless GameWorld through the play scene and checks how GameManager picks the level
 * and car, pays and saves rewards, flies coins and moves between race phases. A test puts settings
 * in the store, loads the scene, calls the controller and runs frames. It then reads the result
 * from the HUD texts, from the wallet in G::dc or from what was saved. Saves can be read right
 * after the call, while a scene reload or a coin flight needs frames to pass first. The controller
 * and the wallet are reached through statics, so a scene must be loaded before either is used.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameWorld.h"
#include "camera/FlyCoin.h"
#include "car/Player.h"
#include "flow/GameManager.h"
#include "flow/Names.h"
#include "hud/PlayUI.h"
#include "hud/Toast.h"
#include "hud/ToastManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // A stored level must be set before this call, because the controller takes its level when the
    // scene loads.
    void LoadPlay() {
        world.Load(Scenes::PLAY_SCENE);
        world.Frames(1);
    }
    // Looks the instance up on each call, so a test that reloads the scene goes on with the
    // current controller. It dereferences the pointer, so a scene with a GameManager has to be
    // loaded.
    GameManager& Gm() const { return *GameManager::instance; }
    // -1 means that no level was ever saved, which differs from a saved level 1.
    int SavedLevel() const { return world.Store().GetInt(G::LEVEL, -1); }
    // The wallet as saved, read back the way the next load reads it.
    int SavedMoney() {
        // A separate DataCenter is loaded, so money that changed only in G::dc can't pass for
        // saved money.
        DataCenter saved;
        saved.Load();
        return saved.GetMoney();
    }
    // Takes just the active direct children of the Canvas that carry a FlyCoin. The pointers are
    // borrowed from the scene, so ask again after running frames in which coins may be destroyed.
    std::vector<eng::GameObject*> Coins() const {
        std::vector<eng::GameObject*> coins;
        for (const auto& child : world.engine->Find("Canvas")->Children())
            if (child->ActiveSelf() && child->GetComponent<FlyCoin>()) coins.push_back(child.get());
        return coins;
    }

    GameWorld world;
};

TEST_F(GameManagerTest, AFreshDataFolderRacesLevelOneWithCarOne) {
    LoadPlay();
    EXPECT_EQ(Gm().curLevel, 1);
    EXPECT_EQ(Gm().CurrentLevelData().id, 1);
    EXPECT_EQ(Gm().carDate.id, 1);
    EXPECT_EQ(Gm().gp, GamePhase::Prepare);
    EXPECT_EQ(Gm().playUI->levelText->text, "Level 1");
    EXPECT_EQ(Gm().playUI->coinText->text, "0");
    EXPECT_TRUE(Gm().playUI->startButton->Owner().ActiveSelf());
}

TEST_F(GameManagerTest, ALevelBeyondTheTableRacesARandomRecordAndKeepsItsNumber) {
    world.Store().SetInt(G::LEVEL, 42);
    LoadPlay();
    EXPECT_EQ(Gm().curLevel, 42);
    EXPECT_GE(Gm().CurrentLevelData().id, 1);
    EXPECT_LE(Gm().CurrentLevelData().id, 5);
    // The car follows the drawn record's id, not the stored number 42.
    EXPECT_EQ(Gm().carDate.id, Gm().CurrentLevelData().id);
    EXPECT_EQ(Gm().playUI->levelText->text, "Level 42");
}

TEST_F(GameManagerTest, TheRandomDrawReachesEveryRecordAndNoOther) {
    GameData table;
    table.levels = {LevelData{3}, LevelData{4}, LevelData{9}};
    table.carDatas = {CarDate{5, "five", 4}};
    table.Init();
    std::set<int> drawn;
    // Level 10 matches no id in the table, so each call draws at random. With three equally likely
    // records, the chance of missing a given one in 200 draws is (2/3)^200, which is practically
    // nil.
    for (int i = 0; i < 200; ++i) drawn.insert(GameManager::PickLevel(table, 10).id);
    EXPECT_EQ(drawn, (std::set<int>{3, 4, 9}));
    EXPECT_EQ(GameManager::PickLevel(table, 4).id, 4);
    EXPECT_EQ(GameManager::PickCar(table, 3).id, 5) << "a level without a car of its id races the first car";
}

TEST_F(GameManagerTest, NextLevelPaysOneHundredSavesTheNextLevelAndReloads) {
    LoadPlay();
    // Taken after the first load, so the later comparison counts just the reload asked for by
    // NextLevel.
    const uint64_t loads = world.engine->SceneLoadCount();
    Gm().NextLevel();
    EXPECT_EQ(SavedMoney(), 100);
    EXPECT_EQ(SavedLevel(), 2);
    // Money and level are already saved here. The frame lets the requested scene load happen, and
    // the new controller reads level 2 from the store.
    world.Frames(1);
    EXPECT_EQ(world.engine->SceneLoadCount(), loads + 1);
    EXPECT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
    EXPECT_EQ(Gm().curLevel, 2);
    EXPECT_EQ(Gm().playUI->coinText->text, "100");
}

TEST_F(GameManagerTest, DoubleMoneyPaysTwoHundredAndAdvancesOneLevel) {
    world.Store().SetInt(G::LEVEL, 3);
    LoadPlay();
    Gm().DoubleMoney();
    EXPECT_EQ(SavedMoney(), 200);
    EXPECT_EQ(SavedLevel(), 4);
    world.Frames(1);
    EXPECT_EQ(Gm().curLevel, 4);
}

// The player leaves (the program ends, or a phone sends it to the background) on a won race and
// comes back to press a reward button: the race is paid once, the double reward in full.
struct ComeBackCase {
    const char* name;
    // A pointer to the member function of the reward button, so that one test body serves both
    // buttons.
    void (GameManager::*press)();
    // The saved total after leaving and pressing, not what the press adds. For Double, leaving has
    // saved 100 and the press adds the other 100 to reach 200.
    int money;
};

// GoogleTest finds this by argument lookup and prints the case by its name instead of dumping the
// bytes of the struct.
void PrintTo(const ComeBackCase& c, std::ostream* out) { *out << c.name; }

class LeaveTest : public GameManagerTest, public ::testing::WithParamInterface<ComeBackCase> {};

TEST_P(LeaveTest, AWonRaceIsPaidOnceWhenThePlayerLeavesAndComesBack) {
    LoadPlay();
    Gm().gp = GamePhase::GameOver;  // the car has reached the end of its path
    GameManager::SaveProgressOnLeave();
    EXPECT_EQ(SavedMoney(), 100) << "the plain reward, saved as the NEXT press would";
    EXPECT_EQ(SavedLevel(), 2);
    GameManager::SaveProgressOnLeave();
    EXPECT_EQ(SavedMoney(), 100) << "leaving again pays nothing more";
    (Gm().*GetParam().press)();
    EXPECT_EQ(SavedMoney(), GetParam().money);
    EXPECT_EQ(SavedLevel(), 2);
    world.Frames(1);
    EXPECT_EQ(Gm().curLevel, 2) << "the press still moves on";
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Flow, LeaveTest,
                         ::testing::Values(ComeBackCase{"Next", &GameManager::NextLevel, 100},
                                           ComeBackCase{"Double", &GameManager::DoubleMoney, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, LeavingARaceNotWonSavesTheSettingsAndPaysNothing) {
    LoadPlay();
    for (const GamePhase phase : {GamePhase::Prepare, GamePhase::Start, GamePhase::Play, GamePhase::Finish}) {
        Gm().gp = phase;
        // Each phase writes a different probe value, so a value left by the previous round can't
        // satisfy the check.
        world.Store().SetInt("probe", static_cast<int>(phase));
        GameManager::SaveProgressOnLeave();
        // A second store opened on the same folder reads what reached the disk, not what the
        // running store holds in memory.
        EXPECT_EQ(eng::SettingsStore(world.DataDir()).GetInt("probe", -1), static_cast<int>(phase));
        EXPECT_EQ(SavedMoney(), 0) << GamePhaseName(phase);
        EXPECT_EQ(SavedLevel(), -1) << GamePhaseName(phase);
    }
}

TEST_F(GameManagerTest, ASaveThatFailsIsToldToThePlayerOnce) {
    LoadPlay();
    // A file where the data folder was: no save can go through any more.
    std::filesystem::remove_all(world.DataDir());
    world.folder.Write("data", "");
    Gm().AddMoney(5);
    ToastManager::Prepare();
    Toast* toast = ToastManager::curToast.get();
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(toast->Owner().ActiveSelf());
    EXPECT_EQ(toast->toastText->text, "Progress couldn't be saved");
    world.Seconds(4.0);
    // The toast has to be hidden before the second failure. Otherwise a first toast still on show
    // would look the same as a second one.
    ASSERT_FALSE(toast->Owner().ActiveSelf()) << "the toast has gone";
    Gm().AddMoney(5);
    EXPECT_FALSE(toast->Owner().ActiveSelf()) << "told once";
}

TEST_F(GameManagerTest, AddMoneyTakesNegativeAmounts) {
    LoadPlay();
    Gm().AddMoney(1500);
    EXPECT_EQ(Gm().playUI->coinText->text, "1.5K");
    // 1500 - 600 leaves 900, which is below the limit for shortening, so the text goes from "1.5K"
    // back to plain digits.
    Gm().AddMoney(-600);
    EXPECT_EQ(SavedMoney(), 900);
    EXPECT_EQ(Gm().playUI->coinText->text, "900");
}

TEST_F(GameManagerTest, ALevelAtTheIntegerLimitIsNotWrappedNegative) {
    world.Store().SetInt(G::LEVEL, std::numeric_limits<int>::max());
    LoadPlay();
    // Adding one to the largest int would overflow, so the level has to stay where it is.
    Gm().AddLevel();
    EXPECT_EQ(SavedLevel(), std::numeric_limits<int>::max());
}

// With no coins to fly, the reward still waits as long as a flight would take. The test steps
// frame by frame and notes when the money text starts its Blow clip and when the wallet reaches
// 70.
TEST_F(GameManagerTest, FlyCoinsWithoutCoinsCreditsAfterTheFlightAndAPause) {
    LoadPlay();
    eng::Animator& blow = *Gm().playUI->coinTextAnim;
    const double start = world.Now();
    Gm().FlyCoins(70, 0, eng::Vec3(0.0f));
    double blownAt = -1.0, creditedAt = -1.0;
    // The two second limit ends the loop if the credit never comes. The time then stays at -1 and
    // the checks below fail instead of the test hanging.
    while (creditedAt < 0.0 && world.Now() - start < 2.0) {
        world.Frames(1);
        if (blownAt < 0.0 && blow.CurrentClip() == "Blow") blownAt = world.Now() - start;
        if (G::dc.GetMoney() == 70) creditedAt = world.Now() - start;
    }
    // With frames of 1/60 s the expected time is about 0.533 s, and one frame of tolerance accepts
    // roughly 0.517 to 0.550 s.
    EXPECT_NEAR(blownAt, 0.5 + 2 * GameWorld::FRAME, GameWorld::FRAME + 1e-6) << "the flight, then the blow";
    EXPECT_NEAR(creditedAt - blownAt, 0.1, GameWorld::FRAME + 1e-6);
    EXPECT_EQ(SavedMoney(), 70);
    EXPECT_EQ(Gm().playUI->coinText->text, "70");
}

TEST_F(GameManagerTest, FlyingCoinsScatterLandOnTheMoneyIconAndGo) {
    LoadPlay();
    const eng::Vec3 from(300.0f, 500.0f, 0.0f);
    const eng::Vec3 target = Gm().playUI->CollectMoneyPosition();
    Gm().FlyCoins(120, 6, from);
    const std::vector<eng::GameObject*> coins = Coins();
    ASSERT_EQ(coins.size(), 6u);
    for (eng::GameObject* coin : coins) {
        const eng::Vec3 start = coin->GetComponent<FlyCoin>()->startPos;
        // Each coin starts at most 100 away from the given point on x and on y, while z is left
        // alone.
        EXPECT_LE(std::abs(start.x - from.x), 100.0f);
        EXPECT_LE(std::abs(start.y - from.y), 100.0f);
        EXPECT_EQ(start.z, from.z);
    }
    // Long frames: the flight's clock overshoots its half second, yet the coins stop exactly
    // on the icon.
    for (int i = 0; i < 3; ++i) world.engine->Frame(0.3);
    ASSERT_EQ(Coins().size(), 6u);
    for (eng::GameObject* coin : Coins()) {
        EXPECT_NEAR(coin->Position().x, target.x, 0.01f);
        EXPECT_NEAR(coin->Position().y, target.y, 0.01f);
    }
    world.Seconds(0.2);
    EXPECT_TRUE(Coins().empty());
    // The 120 is the whole reward shared by the six coins. Crediting it per coin would give 720.
    EXPECT_EQ(G::dc.GetMoney(), 120);
}

TEST_F(GameManagerTest, TwoRewardFlightsEachCreditTheirOwnAmountOnce) {
    LoadPlay();
    Gm().FlyCoins(30, 2, eng::Vec3(0.0f));
    // 0.2 s is shorter than the half second flight, so the second reward starts while the first is
    // in the air. If the flights shared one amount, the total would be 60 or 90 instead of 75.
    world.Seconds(0.2);
    Gm().FlyCoins(45, 3, eng::Vec3(0.0f));
    world.Seconds(2.0);
    EXPECT_EQ(G::dc.GetMoney(), 75);
}

TEST_F(GameManagerTest, TheStartPressSetsStartAndOnlyPlayRecordsPresses) {
    LoadPlay();
    // The test supplies its own Player, whose lastMouseClickPos shows whether a press was passed
    // on.
    auto* player = world.engine->ActiveScene().CreateObject("Car")->AddComponent<Player>();
    Gm().player = player;
    const eng::Vec2 press(200.0f, 900.0f);

    world.Press("start");
    EXPECT_EQ(Gm().gp, GamePhase::Start);
    EXPECT_FALSE(Gm().playUI->startButton->Owner().ActiveSelf());
    world.script->Tap(world.Now(), press);
    world.Frames(3);
    EXPECT_EQ(player->lastMouseClickPos, eng::Vec2(0.0f)) << "a press before go is not the race's";

    Gm().gp = GamePhase::Play;
    world.script->Tap(world.Now(), press);
    world.Frames(3);
    EXPECT_EQ(player->lastMouseClickPos, press);

    for (GamePhase later : {GamePhase::Perform, GamePhase::Finish, GamePhase::GameOver}) {
        // Cleared in each round, so that a position left from the Play phase isn't taken for a new
        // press.
        player->lastMouseClickPos = eng::Vec2(0.0f);
        Gm().gp = later;
        Gm().ControlStart(press);
        EXPECT_EQ(player->lastMouseClickPos, eng::Vec2(0.0f)) << GamePhaseName(later);
    }
    Gm().GameOver();
    EXPECT_EQ(Gm().gp, GamePhase::GameOver);
}

TEST_F(GameManagerTest, OnlyAReloadBringsThePhaseBackToPrepare) {
    LoadPlay();
    Gm().GameStartClick();
    Gm().GameOver();
    Gm().ReloadLevel();
    world.Frames(1);
    EXPECT_EQ(Gm().gp, GamePhase::Prepare);
    EXPECT_EQ(Gm().curLevel, 1) << "a retry races the same level";
}

TEST_F(GameManagerTest, EveryNewPhaseIsTracedOnce) {
    std::vector<std::string> phases;
    // The listener is set before the scene loads, or the first Prepare would be missed. It holds a
    // reference to the local vector, so it is removed before the test returns.
    eng::Trace::SetListener([&phases](const std::string& event, const eng::TraceFields& fields) {
        if (event == "phase") phases.push_back(std::get<std::string>(fields.at(0).second));
    });
    LoadPlay();
    world.Press("start");
    Gm().gp = GamePhase::Play;  // as the start lights do at go
    // Two frames run in the same phase, so a trace written on each frame would show up as a
    // repeated entry.
    world.Frames(2);
    Gm().GameOver();
    world.Frames(2);
    eng::Trace::SetListener(nullptr);
    EXPECT_EQ(phases, (std::vector<std::string>{"Prepare", "Start", "Play", "GameOver"}));
}

TEST_F(GameManagerTest, TheShopSceneIsNotPartOfTheGameAndLoadingItChangesNothing) {
    LoadPlay();
    Gm().GoToShopScene();
    world.Frames(1);
    EXPECT_EQ(world.engine->ActiveSceneName(), Scenes::PLAY_SCENE);
    // The refused load leaves exactly one log line naming the scene, and the play scene stays
    // active.
    EXPECT_EQ(world.LogCount("ShopScene"), 1);
}

TEST_F(GameManagerTest, ASecondControllerRemovesItsOwnObject) {
    world.engine->RegisterScene("Twice", [](eng::Scene& scene) {
        scene.CreateObject("First")->AddComponent<GameManager>();
        scene.CreateObject("Second")->AddComponent<GameManager>();
    });
    world.Load("Twice");
    // The extra object is looked for after a frame, which gives its removal time to take effect.
    world.Frames(1);
    EXPECT_NE(world.engine->Find("First"), nullptr);
    EXPECT_EQ(world.engine->Find("Second"), nullptr);
    EXPECT_EQ(&GameManager::instance->Owner(), world.engine->Find("First"));
}

TEST_F(GameManagerTest, AMissingHudOrCameraIsSkippedWithALogLine) {
    // This scene holds nothing but the controller, so each call below meets a missing piece.
    world.engine->RegisterScene("Bare",
                                [](eng::Scene& scene) { scene.CreateObject("GM")->AddComponent<GameManager>(); });
    world.Load("Bare");
    world.Frames(1);
    Gm().GameStartClick();
    Gm().ShowSettings();
    Gm().ShowResult();
    Gm().FlyCoins(10, 3, eng::Vec3(0.0f));
    world.Seconds(1.0);
    EXPECT_EQ(Gm().gp, GamePhase::Start);
    // The reward is credited even though there is no template to make coins from.
    EXPECT_EQ(G::dc.GetMoney(), 10);
    // At least one line is enough here, as several of the calls may need the HUD. The pieces below
    // must be reported exactly once.
    EXPECT_GE(world.LogCount("GameManager: no playUI"), 1);
    EXPECT_EQ(world.LogCount("GameManager: no cameraManage"), 1);
    EXPECT_EQ(world.LogCount("GameManager: no settingsUI"), 1);
    EXPECT_EQ(world.LogCount("no reward coin template"), 1);
}

}  // namespace
