/*
 * Runs one race of the play scene, from the stored level number to the reload that starts the
 * next. Awake claims the shared instance and loads the wallet; Start then picks the level and car,
 * prepares the HUD and wires the input. From there gp decides what happens: this class and other
 * components write it, and Update passes input on only in Play. Money goes through AddMoney, which
 * credits, saves and refreshes. rewardBanked_ links the ways out of a won race, so the level's
 * reward is banked once, whichever comes first.
 */
#include "flow/GameManager.h"

#include <limits>

#include "camera/CameraManage.h"
#include "camera/FlyCoin.h"
#include "car/Player.h"
#include "car/PlayerMove.h"
#include "flow/G.h"
#include "hud/PlayUI.h"
#include "hud/ResultUI.h"
#include "hud/SettingsUI.h"
#include "hud/ToastManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"
#include "platform/store/SettingsStore.h"
#include "services/AttributionEvents.h"
#include "services/AudioManager.h"
#include "services/Haptics.h"
#include "services/RaceCues.h"
#include "services/SDKManager.h"

namespace {

constexpr const char* CANVAS = "Canvas";

// The component a field refers to, or null with a log line naming what was skipped.
template <class T>
T* Present(const eng::Ref<T>& field, const char* name, const char* call) {
    if (!field) eng::Log(std::string("GameManager: no ") + name + " in the scene; " + call + " skipped");
    return field.get();
}

}  // namespace

void GameManager::Awake() {
    // The reference empties when its controller is destroyed, which lets a later one take its
    // place; while one is live, a second removes its own object.
    if (!instance) {
        instance = this;
    } else {
        eng::Destroy(&Owner());
    }
    G::dc.Load();
}

void GameManager::Start() {
    curLevel = eng::SettingsStore::Current().GetInt(G::LEVEL, 1);
    // The scene's own record goes first because PickLevel may draw at random, and a second draw
    // could differ from the level the scene was built for.
    curLevelData = sceneLevel_ ? *sceneLevel_ : PickLevel(*G::dc.gd, curLevel);
    // Looked up by the id of the chosen record, not by curLevel: when level 57 has no record and
    // the draw gives id 12, the car is that of 12.
    carDate = PickCar(*G::dc.gd, curLevelData.id);
    if (PlayUI* hud = Present(playUI, "playUI", "HUD set-up")) {
        hud->InitGradeImages();
        hud->UpdateUI(curLevel);
        hud->SetStartButton(true);
    }
    userInput.emplace([this](eng::Vec2 p) { ControlStart(p); }, [this](eng::Vec2 p) { ControlMove(p); },
                      [this](eng::Vec2 p) { ControlStationary(p); }, [this](eng::Vec2 p) { ControlEnd(p); });
    playerMove = player ? player->GetComponent<PlayerMove>() : nullptr;
    TracePhase();
    TellIfUnsaved();
}

LevelData GameManager::PickLevel(const GameData& table, int level) {
    if (const auto it = table.levelDict.find(level); it != table.levelDict.end()) return it->second;
    // Needs at least one level in the table, since the drawn number is used as an index.
    return table.levels[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(table.levels.size())))];
}

CarDate GameManager::PickCar(const GameData& table, int levelId) {
    if (const auto it = table.carDatesDict.find(levelId); it != table.carDatesDict.end()) return it->second;
    // Needs at least one car in the table; front() of an empty vector is undefined.
    return table.carDatas.front();
}

void GameManager::Update() {
    TracePhase();
    if (gp == GamePhase::Play && userInput) userInput->UserControl();
}

void GameManager::FixedUpdate() { TracePhase(); }

// Other components write gp directly; the trace notes each new phase the first time it is seen.
void GameManager::TracePhase() {
    // tracedPhase_ starts empty, which equals no phase, so even the initial Prepare is traced.
    if (tracedPhase_ == gp) return;
    tracedPhase_ = gp;
    eng::Trace::Emit("phase", {{"phase", eng::TraceText(GamePhaseName(gp))}});
}

void GameManager::ControlStart(eng::Vec2 pos) {
    if (gp == GamePhase::Play && player) player->lastMouseClickPos = pos;
}

void GameManager::ControlMove(eng::Vec2) {}

void GameManager::ControlStationary(eng::Vec2) {}

void GameManager::ControlEnd(eng::Vec2) {}

void GameManager::GameStartClick() {
    if (PlayUI* hud = Present(playUI, "playUI", "the start of the HUD")) hud->GameStartClick();
    if (CameraManage* camera = Present(cameraManage, "cameraManage", "the start camera"))
        camera->GameStartCamera(START_CAMERA_SECONDS, false);
    gp = GamePhase::Start;
    // Traced at once, so that Start is noted even if another component moves gp on before the next
    // update.
    TracePhase();
    SDKManager::LogAchievedLevelEvent(std::to_string(curLevel));
    AttributionEvents::SendLevel(AttributionEvents::LEVEL_ACHIEVED, curLevel);
}

// Only marks the phase; the next update traces it, and SaveProgressOnLeave takes it as the sign of
// a reward still to be banked.
void GameManager::GameOver() { gp = GamePhase::GameOver; }

void GameManager::AddMoney(int amount) {
    G::dc.AddMoney(amount);
    // The save has to follow the credit, and the check for a failed save has to follow the save.
    G::dc.Save();
    TellIfUnsaved();
    if (PlayUI* hud = Present(playUI, "playUI", "the money refresh")) hud->UpdateUI(curLevel);
}

// The player hears once that progress is not reaching the disk; the log has the details.
void GameManager::TellIfUnsaved() {
    if (eng::SettingsStore::Current().NoticeSaveFailure()) ToastManager::Show(SAVE_FAILED_TOAST, SAVE_FAILED_SECONDS);
}

void GameManager::AddLevel() {
    // A hand-edited "Level" at the integer limit stays there rather than wrapping negative.
    const int next = curLevel < std::numeric_limits<int>::max() ? curLevel + 1 : curLevel;
    // Only the stored number moves on. curLevel keeps the level just raced, so the HUD refresh in
    // AddMoney still shows it, and a second call would store the same number again.
    eng::SettingsStore::Current().SetInt(G::LEVEL, next);
}

// The new scene's controller reads the level from the store, so a retry without AddLevel races the
// same level number.
void GameManager::ReloadLevel() { eng::SceneManager::LoadScene(eng::SceneManager::ActiveSceneName()); }

void GameManager::NextLevel() {
    if (!rewardBanked_) BankReward();
    AudioManager::TapIfPresent();
    ReloadLevel();
}

// The next level is set before the money's save, so one write of the file holds both: a
// program killed after it neither replays the level nor loses the reward.
void GameManager::BankReward() {
    AddLevel();
    AddMoney(NEXT_LEVEL_REWARD);
    // The flag lives as long as this controller; the one made by the reload starts with false.
    rewardBanked_ = true;
}

// Comes to 200 in all, whether the first 100 is banked here or was banked on leaving. NextLevel
// then finds the flag set and only reloads.
void GameManager::DoubleMoney() {
    if (!rewardBanked_) BankReward();
    AddMoney(NEXT_LEVEL_REWARD);
    NextLevel();
}

void GameManager::SaveProgressOnLeave() {
    // The instance can be empty here, as when no play scene is loaded; the settings are saved all
    // the same.
    GameManager* game = instance.get();
    if (game && game->gp == GamePhase::GameOver && !game->rewardBanked_) game->BankReward();
    eng::SettingsStore::Current().Save();
}

void GameManager::ShowSettings() {
    AudioManager::TapIfPresent();
    if (SettingsUI* settings = Present(settingsUI, "settingsUI", "ShowSettings")) settings->Show();
}

void GameManager::GoToShopScene() {
    AudioManager::TapIfPresent();
    eng::SceneManager::LoadScene(Scenes::SHOP_SCENE);
}

void GameManager::ShowResult() {
    AudioManager::TapIfPresent();
    if (ResultUI* result = Present(resultUI, "resultUI", "ShowResult")) result->ShowResult();
}

void GameManager::GameEnd(bool isTrue) {
    if (PlayUI* hud = Present(playUI, "playUI", "GameEnd")) hud->ShowSettlementPanel(isTrue);
}

void GameManager::FlyCoins(int amount, int count, eng::Vec3 startPos) {
    Haptics::Feedback(COIN_HAPTIC_INTENSITY);
    StartRoutine(FLyCoins_(amount, count, startPos));
}

std::vector<eng::Ref<FlyCoin>> GameManager::MakeFlyCoins(int count, eng::Vec3 startPos) {
    std::vector<eng::Ref<FlyCoin>> flyCoins;
    // Without a usable template the list stays empty, and the caller still credits the amount. A
    // count of 0 needs no template.
    if (count > 0 && (!flyCoinPrefab || !flyCoinPrefab->GetComponent<FlyCoin>())) {
        eng::Log("GameManager: no reward coin template with a FlyCoin; the reward flies no coins");
        return flyCoins;
    }
    eng::GameObject* canvas = eng::Engine::Current().Find(CANVAS);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = eng::Instantiate(*flyCoinPrefab, canvas);
        copy->SetActive(true);  // the template itself may be kept switched off
        auto* coin = copy->GetComponent<FlyCoin>();
        const float x = eng::Random::Range(-coin->range, coin->range);
        const float y = eng::Random::Range(-coin->range, coin->range);
        // Spreads the coins over a square of up to range to each side of the start, so they do not
        // fly as one.
        coin->startPos = startPos + eng::Vec3(x, y, 0.0f);
        flyCoins.emplace_back(coin);
    }
    return flyCoins;
}

eng::Routine GameManager::FLyCoins_(int amount, int count, eng::Vec3 startPos) {
    float timer = 0.0f;
    const float duration = G::FLY_COINS_DURATION;
    // Taken once before the flight, so the coins keep one target; without a HUD they fly to this
    // object.
    const eng::Vec3 targetPos = playUI ? playUI->CollectMoneyPosition() : Owner().Position();
    const std::vector<eng::Ref<FlyCoin>> flyCoins = MakeFlyCoins(count, startPos);
    while (timer < duration) {
        // Time is counted before the wait, so the coins are also placed on the frame that reaches
        // the duration. The loop runs its full half second even without coins, which keeps the
        // credit at the same moment.
        timer += eng::Time::DeltaTime();
        co_await eng::Wait::EndOfFrame();
        // A coin may be destroyed while the routine waits between frames, so its reference is
        // tested each time.
        for (const auto& coin : flyCoins)
            if (coin) coin->Owner().SetPosition(eng::SlerpVector(coin->startPos, targetPos, timer / duration));
    }
    if (playUI) playUI->BlowCoinText();
    co_await eng::Wait::Seconds(COIN_CREDIT_DELAY);
    // Credited only after the flight and the short delay, so the saved wallet does not hold the
    // amount while the coins are in the air.
    AddMoney(amount);
    // The cue belongs to the coins: a reward that flew none is credited without it.
    if (!flyCoins.empty()) RaceCues::Reward();
    for (const auto& coin : flyCoins) {
        Haptics::Feedback(COIN_HAPTIC_INTENSITY);
        if (coin) eng::Destroy(&coin->Owner());
    }
}
