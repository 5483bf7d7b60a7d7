// The game is killed (SIGKILL) at random moments while it credits money and saves it over
// and over; what is on disk afterwards must be a whole settings file whose wallet holds the
// last amount the game reported saved, or the one it was saving when it died, and the next
// start must load exactly that.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/StoreTempFolder.h"
#include "reliability/ChildProcess.h"
#include "reliability/CreditingGame.h"
#include "reliability/SavedSettings.h"

namespace {

using reliability::ChildProcess;
using reliability::SavedSettings;
using namespace std::chrono_literals;

constexpr int KILLS = 250;
// Each game is started afresh (and has to load what the kills left) after this many kills.
constexpr int KILLS_PER_START = 25;
constexpr uint32_t SEED = 20240607;
// Long enough for a handful of saves, so kills land before, inside and between them.
constexpr int MAX_DELAY_MICROSECONDS = 25000;

// The number after `word` in `line`, when the line is that word and a number.
std::optional<long> Said(const std::string& line, const std::string& word) {
    if (line.rfind(word + " ", 0) != 0) return std::nullopt;
    return std::stol(line.substr(word.size() + 1));
}

class KilledGame {
public:
    explicit KilledGame(const StoreTempFolder& folder) : folder_(folder) {}

    // Starts the game, which must load `expected`.
    void Start(int expected) {
        game_.emplace(ChildProcess::Fork([this] { return reliability::RunCreditingGame(folder_.Path()); }));
        const std::optional<std::string> loaded = game_->ReadLine(20s);
        ASSERT_TRUE(loaded) << "the game did not reach the play scene";
        ASSERT_EQ(*loaded, "loaded " + std::to_string(expected)) << "the start read another wallet";
        const std::vector<std::string> left = SavedSettings::Read(folder_.Path()).temporaries;
        ASSERT_TRUE(left.empty()) << "the start left " << left.size() << " copies of cut-short saves, as "
                                  << left.front();
    }

    // Lets a copy of the game credit from `from` for `delay`, kills it; the last amount it
    // reported saved (or `from`).
    int CreditThenKill(int from, std::chrono::microseconds delay) {
        game_->WriteLine("credit " + std::to_string(from));
        const std::optional<std::string> started = game_->ReadLine(10s);
        const std::optional<long> pid = started ? Said(*started, "crediting") : std::nullopt;
        EXPECT_TRUE(pid) << started.value_or("(nothing)");
        if (!pid) return -1;
        std::this_thread::sleep_for(delay);
        ::kill(static_cast<pid_t>(*pid), SIGKILL);
        int lastSaved = from;
        for (std::optional<std::string> line; (line = game_->ReadLine(10s)) && !Said(*line, "ended");)
            if (const std::optional<long> saved = Said(*line, "saved")) lastSaved = static_cast<int>(*saved);
        return lastSaved;
    }

    void Stop() { game_.reset(); }

private:
    const StoreTempFolder& folder_;
    std::optional<ChildProcess> game_;
};

TEST(CrashSafety, AKilledGameKeepsTheLastSavedWalletOrTheOneItWasSaving) {
    StoreTempFolder folder;
    KilledGame game(folder);
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_DELAY_MICROSECONDS);
    int onDisk = 0;
    int caughtSaving = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        if (kill % KILLS_PER_START == 0) {
            game.Stop();
            ASSERT_NO_FATAL_FAILURE(game.Start(onDisk)) << "kill " << kill;
        }
        const int lastSaved = game.CreditThenKill(onDisk, std::chrono::microseconds(delay(random)));
        ASSERT_GE(lastSaved, onDisk) << "kill " << kill;

        const SavedSettings saved = SavedSettings::Read(folder.Path());
        ASSERT_TRUE(saved.present) << "kill " << kill;
        ASSERT_EQ(saved.problem, "") << "kill " << kill;
        ASSERT_TRUE(saved.movedAside.empty()) << "kill " << kill << ": " << saved.movedAside.front();
        ASSERT_TRUE(lastSaved == 0 || saved.hasWallet) << "kill " << kill << ": the wallet is gone";
        ASSERT_GE(saved.money, lastSaved) << "kill " << kill << ": money saved before the kill was lost";
        ASSERT_LE(saved.money, lastSaved + 1) << "kill " << kill;
        caughtSaving += saved.money == lastSaved + 1;
        onDisk = saved.money;
    }
    game.Stop();
    ASSERT_NO_FATAL_FAILURE(game.Start(onDisk)) << "after the last kill";
    EXPECT_GT(onDisk, KILLS) << "too few credits between kills for the kills to land mid-save";
    std::cout << KILLS << " kills, " << onDisk << " credits; " << caughtSaving
              << " kills came after a save had replaced the file and before the game had reported it\n";
}

}  // namespace

namespace {

constexpr int PROGRAM_KILLS = 20;
constexpr int MAX_PROGRAM_MILLISECONDS = 400;

// The built program, playing with the autoplay player that only ever earns, is killed at
// random moments of its start and race; every kill leaves a settings file that reads (or
// none yet), no less money than before, and the next start reports what is on disk.
TEST(CrashSafety, TheProgramKilledMidRunLeavesItsSettingsWhole) {
    StoreTempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::vector<std::string> args = {SHIFTLINE_BINARY, "--headless", "--data-dir", data.string(),
                                           "--autoplay",     "perfect",    "--quiet"};
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_PROGRAM_MILLISECONDS);
    int money = 0;
    for (int kill = 0; kill < PROGRAM_KILLS; ++kill) {
        ChildProcess program = ChildProcess::Exec(args, (folder.Path() / "err.txt").string());
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        program.Kill();
        if (!std::filesystem::exists(data)) continue;
        const SavedSettings saved = SavedSettings::Read(data);
        ASSERT_EQ(saved.problem, "") << "kill " << kill;
        ASSERT_TRUE(saved.movedAside.empty()) << "kill " << kill;
        ASSERT_LE(saved.temporaries.size(), 1u) << "kill " << kill << ": starts leave cut-short saves behind";
        ASSERT_GE(saved.money, money) << "kill " << kill;
        money = saved.money;
    }
    std::vector<std::string> finish = args;
    finish.insert(finish.end(), {"--max-seconds", "1"});
    ChildProcess program = ChildProcess::Exec(finish, (folder.Path() / "err.txt").string());
    const std::optional<std::string> summary = program.ReadLine(60s);
    ASSERT_EQ(program.Wait(), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    EXPECT_NE(summary->find("\"money\":" + std::to_string(money) + ","), std::string::npos) << *summary;
}

}  // namespace
