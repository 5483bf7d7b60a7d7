#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/CarDate.h"
#include "data/LevelData.h"
#include "flow/GamePhase.h"
#include "flow/UserInput.h"
#include "platform/core/Component.h"
#include "platform/math/Math.h"

class CameraManage;
class FlyCoin;
class Player;
class PlayerMove;
class PlayUI;
class ResultUI;
class SettingsUI;
struct GameData;

// The flow controller of the play scene: the race phase, the level and car of the race, the
// money that flows into the saved wallet, and the reloads between races. One race is one life
// of the play scene; the next race or a retry loads it again.
class GameManager : public eng::Component {
public:
    static constexpr int NEXT_LEVEL_REWARD = 100;
    static constexpr float START_CAMERA_SECONDS = 2.0f;
    static constexpr float COIN_HAPTIC_INTENSITY = 0.5f;  // medium
    static constexpr double COIN_CREDIT_DELAY = 0.1;      // s from the money text's blow to the credit
    static constexpr const char* SAVE_FAILED_TOAST = "Progress couldn't be saved";
    static constexpr float SAVE_FAILED_SECONDS = 3.0f;

    // The live controller; empty once it has been destroyed.
    static inline eng::Ref<GameManager> instance;

    eng::Ref<SettingsUI> settingsUI;
    eng::Ref<PlayUI> playUI;
    eng::Ref<ResultUI> resultUI;

private:
    eng::Ref<eng::GameObject> flyCoinPrefab;  // the reward coin template, with a FlyCoin

public:
    GamePhase gp = GamePhase::Prepare;

private:
    std::optional<eng::UserInput> userInput;
    LevelData curLevelData;

public:
    int curLevel = 0;
    CarDate carDate;
    eng::Ref<CameraManage> cameraManage;
    eng::Ref<Player> player;
    eng::Ref<PlayerMove> playerMove;  // found on the player's object before the first frame
    eng::Ref<eng::GameObject> aiSpace;

    void SetFlyCoinPrefab(eng::GameObject* prefab) { flyCoinPrefab = prefab; }
    // The level record the play scene was built for (it picks the race before its objects
    // are made, PickLevel as here); without one, Start picks the level itself.
    void SetSceneLevel(const LevelData& level) { sceneLevel_ = level; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void GameStartClick();
    void GameOver();
    // Credits the wallet (a negative amount lowers it), saves it and refreshes the HUD.
    void AddMoney(int amount);
    void AddLevel();
    void ReloadLevel();
    // The reward and the next level, saved in one write (unless already banked by
    // SaveProgressOnLeave), then the reload.
    void NextLevel();
    void DoubleMoney();
    // For the program ending or going to the background (a phone may kill it there, a page may
    // be closed): a race won but not yet left has its reward and next level saved as the
    // next-level press would, and the settings are saved either way. A later next-level press
    // then only reloads; a double-reward press adds its extra reward.
    static void SaveProgressOnLeave();
    void ShowSettings();
    void GoToShopScene();
    void ShowResult();
    // Flies `count` coins from startPos to the HUD's money icon, then credits `amount`.
    void FlyCoins(int amount, int count, eng::Vec3 startPos);
    eng::Routine FLyCoins_(int amount, int count, eng::Vec3 startPos);
    void GameEnd(bool isTrue);
    const LevelData& CurrentLevelData() const { return curLevelData; }

    void ControlStart(eng::Vec2 pos);
    void ControlMove(eng::Vec2 pos);
    void ControlStationary(eng::Vec2 pos);
    void ControlEnd(eng::Vec2 pos);

    // The level record a level number races: its own, else one drawn at random.
    static LevelData PickLevel(const GameData& table, int level);
    // The car record of a level's id, else the first car.
    static CarDate PickCar(const GameData& table, int levelId);

private:
    void TracePhase();
    void BankReward();
    void TellIfUnsaved();
    std::vector<eng::Ref<FlyCoin>> MakeFlyCoins(int count, eng::Vec3 startPos);

    bool rewardBanked_ = false;

    std::optional<GamePhase> tracedPhase_;
    std::optional<LevelData> sceneLevel_;
};
