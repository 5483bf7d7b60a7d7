// The game is killed (SIGKILL) at random moments while it credits money and saves it over
// and over; what is on disk afterwards must be a whole settings file whose wallet holds the
// last amount the game reported saved, or the one it was saving when it died, and the next
// start must load exactly that.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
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
constexpr int KILLS_PER_START = 50;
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
    EXPECT_GE(onDisk, KILLS / 2) << "too few credits between kills for the kills to land mid-save";
    EXPECT_GT(caughtSaving, 0) << "no kill landed inside a save";
    std::cout << KILLS << " kills, " << onDisk << " credits; " << caughtSaving
              << " kills came after a save had replaced the file and before the game had reported it\n";
}

}  // namespace

namespace {

constexpr int PROGRAM_KILLS = 10;
// How long after its first credit of a start a copy is killed, at random: a sanitized build on a
// busy machine takes seconds to its first credit, so the kills are timed from that.
constexpr int MAX_PROGRAM_MILLISECONDS = 2500;
constexpr double FLY_MONEY_EVERY = 0.05;  // s of game time between presses
constexpr int FLY_MONEY_PRESSES = 2000;

// Presses the developer panel's reward button over and over; each press credits and saves.
std::string FlyMoneyScript() {
    std::string script;
    for (int i = 1; i <= FLY_MONEY_PRESSES; ++i) script += std::to_string(i * FLY_MONEY_EVERY) + " dev_fly_money\n";
    return script;
}

// Waits until the wallet on disk holds more than `money`: the copy started is crediting.
void AwaitCredit(const std::filesystem::path& data, int money) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    const auto credited = [&] {
        return std::filesystem::exists(data / "settings.json") && SavedSettings::Read(data).money > money;
    };
    while (!credited() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
}

// The money of the last wallet the trace shows saved: a "data_center" set followed by a flush
// that succeeded. The trace is written through a buffer, so it may lag behind the file.
int LastTracedSave(const std::string& trace) {
    std::istringstream lines(trace);
    int set = 0;
    int saved = 0;
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || event.value("event", "") != "settings") continue;
        if (event.value("key", "") == "data_center") {
            const nlohmann::json wallet = nlohmann::json::parse(event.value("value", ""), nullptr, false);
            if (!wallet.is_discarded()) set = wallet["values"].empty() ? 0 : wallet["values"][0].get<int>();
        } else if (event.value("flush", false) && event.value("ok", false)) {
            saved = set;
        }
    }
    return saved;
}

// The built program, crediting through its developer panel, is killed at random moments;
// every kill leaves a settings file that reads, no less money than the program had reported
// saved or than the kill before, and the next start reports what is on disk.
TEST(CrashSafety, TheProgramKilledWhileCreditingKeepsWhatItSaved) {
    StoreTempFolder folder;
    folder.Write("fly.txt", FlyMoneyScript());
    const std::filesystem::path data = folder.Path() / "data";
    const std::string trace = (folder.Path() / "trace.jsonl").string();
    const std::vector<std::string> args = {SHIFTLINE_BINARY,
                                           "--headless",
                                           "--data-dir",
                                           data.string(),
                                           "--dev",
                                           "--script",
                                           (folder.Path() / "fly.txt").string(),
                                           "--quiet",
                                           "--trace",
                                           trace};
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_PROGRAM_MILLISECONDS);
    int money = 0;
    for (int kill = 0; kill < PROGRAM_KILLS; ++kill) {
        ChildProcess program = ChildProcess::Exec(args, (folder.Path() / "err.txt").string());
        AwaitCredit(data, money);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        program.Kill();
        const SavedSettings saved = SavedSettings::Read(data);
        ASSERT_TRUE(saved.present) << "kill " << kill;
        ASSERT_EQ(saved.problem, "") << "kill " << kill;
        ASSERT_TRUE(saved.movedAside.empty()) << "kill " << kill;
        ASSERT_LE(saved.temporaries.size(), 1u) << "kill " << kill << ": starts leave cut-short saves behind";
        ASSERT_GE(saved.money, money) << "kill " << kill << ": money of an earlier run was lost";
        ASSERT_GE(saved.money, LastTracedSave(folder.Read("trace.jsonl"))) << "kill " << kill;
        money = saved.money;
    }
    EXPECT_GT(money, 0) << "the kills came before any credit";
    ChildProcess program = ChildProcess::Exec(
        {SHIFTLINE_BINARY, "--headless", "--data-dir", data.string(), "--quiet", "--max-seconds", "1"},
        (folder.Path() / "err.txt").string());
    const std::optional<std::string> summary = program.ReadLine(60s);
    ASSERT_EQ(program.Wait(), 0) << folder.Read("err.txt");
    ASSERT_TRUE(summary);
    EXPECT_NE(summary->find("\"money\":" + std::to_string(money) + ","), std::string::npos) << *summary;
}

constexpr int RACING_ROUNDS = 6;
constexpr int BAD_COMMAND_LINE = 2;
constexpr int KILLED = 128 + SIGKILL;

// Two copies started together on one folder, crediting through the developer panel: one of
// them plays and is killed at a random moment, the other is turned away. Every round leaves a
// settings file that reads and no less money than the one before, whichever copy won.
TEST(CrashSafety, TwoCopiesRacingForOneFolderNeverPlayOnItTogether) {
    StoreTempFolder folder;
    folder.Write("fly.txt", FlyMoneyScript());
    const std::string data = (folder.Path() / "data").string();
    const auto copy = [&](const std::string& name) {
        return ChildProcess::Exec(
            {SHIFTLINE_BINARY, "--headless", "--data-dir", data, "--dev", "--script",
             (folder.Path() / "fly.txt").string(), "--quiet", "--trace", (folder.Path() / (name + ".jsonl")).string()},
            (folder.Path() / (name + ".txt")).string());
    };
    std::mt19937 random(SEED);
    std::uniform_int_distribution<int> delay(0, MAX_PROGRAM_MILLISECONDS);
    int money = 0;
    int wins[2] = {0, 0};
    for (int round = 0; round < RACING_ROUNDS; ++round) {
        ChildProcess copies[2] = {copy("a"), copy("b")};
        AwaitCredit(data, money);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!copies[0].Poll() && !copies[1].Poll() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        const int refused = copies[0].Poll() ? 0 : 1;
        copies[1 - refused].Kill();
        ASSERT_EQ(copies[refused].WaitOrKill(30s), BAD_COMMAND_LINE)
            << "round " << round << ": " << folder.Read(refused ? "b.txt" : "a.txt");
        ASSERT_EQ(copies[1 - refused].Wait(), KILLED) << "round " << round << ": the copy that won did not play on";
        ++wins[1 - refused];
        const SavedSettings saved = SavedSettings::Read(data);
        ASSERT_TRUE(saved.present) << "round " << round;
        ASSERT_EQ(saved.problem, "") << "round " << round;
        ASSERT_TRUE(saved.movedAside.empty()) << "round " << round;
        ASSERT_GE(saved.money, money) << "round " << round << ": money of an earlier round was lost";
        ASSERT_GE(saved.money, LastTracedSave(folder.Read(refused ? "a.jsonl" : "b.jsonl"))) << "round " << round;
        money = saved.money;
    }
    EXPECT_GT(money, 0) << "the kills came before any credit";
    std::cout << RACING_ROUNDS << " rounds: the first copy started won " << wins[0] << ", the second " << wins[1]
              << "; " << money << " credits kept\n";
}

}  // namespace
