#include "app/Runner.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "app/AutoPlayDriver.h"
#include "app/AutoPlayers.h"
#include "app/Balance.h"
#include "app/EngineServices.h"
#include "app/GameProcess.h"
#include "app/RaceLog.h"
#include "app/ReplayPlayback.h"
#include "app/ReplayRecorder.h"
#include "app/ScriptFile.h"
#include "app/SoundFile.h"
#include "app/StartupError.h"
#include "app/StopSignal.h"
#include "app/TraceHub.h"
#include "app/VersionText.h"
#include "car/Ghost.h"
#include "data/GameDataError.h"
#include "flow/G.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Leaving.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/render/FatalMessage.h"
#include "platform/render/WindowService.h"
#include "platform/store/SettingsStore.h"
#include "scenes/GameScenes.h"

namespace app {
namespace {

constexpr double TIME_EPSILON = 1e-6;

// A fixed seed keeps headless runs repeatable; a window without --seed plays a new game.
uint32_t SeedFor(const Options& options) {
    return options.seedGiven || options.headless ? options.seed : std::random_device{}();
}

ProcessSetup SetupFor(const Options& options) {
    return {.assets = options.assets, .seed = SeedFor(options), .quiet = options.quiet, .dev = options.dev};
}

// One run's process state, and Ctrl-C ending it between two frames.
class RunScope {
public:
    explicit RunScope(const Options& options) : process_(SetupFor(options)) {}

private:
    GameProcess process_;
    StopSignal stop_;
};

// An engine slot at the end of every frame that calls back.
class EndOfFrameCall : public eng::EngineService {
public:
    explicit EndOfFrameCall(std::function<void()> call) : call_(std::move(call)) {}
    void EndOfFrame() override { call_(); }

private:
    std::function<void()> call_;
};

eng::FrameClock ClockFor(const Options& options) { return eng::FrameClock{!options.headless, options.fps}; }

class GameRun {
public:
    explicit GameRun(const Options& options) : options_(options) {}
    // Opens the trace, builds the engine and loads the start scene; false when the run
    // cannot start.
    bool Begin();
    // One frame; false once the run is over.
    bool Step(double frameSeconds);
    // Claims a race won but not left, saves the settings and says how the run went.
    RunOutcome Finish();

private:
    bool OpenTrace(RunOutcome& outcome);
    bool OpenReplay();
    RunConfig Config() const;
    bool OpenSoundFile(RunOutcome& outcome);
    bool AddPresses(RunOutcome& outcome);
    void StartRecording();
    bool CheckReplay();
    void WriteRecording(RunOutcome& outcome) const;
    void KeepBestReplay();
    bool LoadingGameData(const std::function<void()>& work);
    void RequestScreenshot(double frameSeconds);
    bool ShouldStop() const;
    bool PausedForGood() const;
    RunSummary Summary() const;
    void CheckOutputs(RunOutcome& outcome);
    std::string ScreenshotProblem() const;
    void ReportBadData(const GameDataError& error, RunOutcome& outcome) const;

    const Options& options_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // Why the run could not start or go on; its status stays EXIT_NORMAL otherwise.
    RunOutcome outcome_;
    RunStats stats_;
    std::unique_ptr<TraceHub> hub_;
    // The replay played back (--replay), or the one being recorded (--record), and what the
    // trace said frame by frame; they outlive the engine, which reports to them.
    std::unique_ptr<ReplayPlayback> playback_;
    std::unique_ptr<ReplayRecorder> recorder_;
    RaceLog raceLog_;
    std::unique_ptr<SoundFile> sound_;
    // After the hub, so the engine's last events still reach the trace.
    std::unique_ptr<eng::Engine> engine_;
    GameServices services_;
    bool screenshotAsked_ = false;
    bool windowClosed_ = false;
    bool keptReplayFailed_ = false;
    // While the engine is there: the progress saved when the program goes out of sight.
    eng::Leaving::Hold leaving_;
};

bool GameRun::Begin() {
    if (!OpenTrace(outcome_) || !OpenReplay() || !OpenSoundFile(outcome_)) return false;
    engine_ = std::make_unique<eng::Engine>();
    try {
        services_ = BuildEngineServices(*engine_, Config());
    } catch (const StartupError& error) {
        if (error.ForPlayer() && !options_.headless) eng::ShowFatalMessage("Shiftline cannot start", error.what());
        outcome_ = RunOutcome{error.ExitStatus(), error.what(), {}};
        return false;
    }
    if (!AddPresses(outcome_)) return false;
    StartRecording();
    hub_->FlushEachFrame(*engine_);
    leaving_ = eng::Leaving::Add(GameManager::SaveProgressOnLeave);
    scenes::RegisterGameScenes(*engine_);
    return LoadingGameData([this] { engine_->LoadSceneNow(scenes::START_SCENE); });
}

bool GameRun::Step(double frameSeconds) {
    if (ShouldStop()) return false;
    if (playback_) frameSeconds = playback_->Recorded().FrameSeconds(engine_->Clock().frame + 1);
    if (recorder_) recorder_->AddFrame(frameSeconds);
    RequestScreenshot(frameSeconds);
    if (!LoadingGameData([this, frameSeconds] { engine_->Frame(frameSeconds); })) return false;
    if (!CheckReplay()) return false;
    KeepBestReplay();
    if (!services_.render) return true;
    if (services_.render->QuitRequested()) windowClosed_ = true;
    const bool leaving = services_.render->TakeGoingToBackground();
    // A window the player turned away from keeps its race as a phone's background does; a
    // headless run draws in a window of its own for screenshots and never pauses by itself.
    const bool unfocused = services_.render->TakeFocusLost() && !options_.headless;
    if (leaving || unfocused) eng::Leaving::Now();
    return true;
}

RunOutcome GameRun::Finish() {
    leaving_ = {};
    if (outcome_.exitStatus == EXIT_NORMAL && playback_ && playback_->Over(engine_->Clock().frame)) {
        if (std::string problem = playback_->CheckEnd(engine_->Clock().frame); !problem.empty())
            outcome_ = RunOutcome{EXIT_REPLAY_DIVERGED, "--replay " + options_.replay + ": " + problem, {}};
    }
    if (outcome_.exitStatus != EXIT_NORMAL) return outcome_;
    GameManager::SaveProgressOnLeave();
    outcome_.played = true;
    outcome_.summary = Summary();
    WriteRecording(outcome_);
    CheckOutputs(outcome_);
    return outcome_;
}

// A scene load reads the game data: bad data there ends the run.
bool GameRun::LoadingGameData(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const GameDataError& error) {
        ReportBadData(error, outcome_);
        return false;
    }
}

// The engine goes, so the trace holds its last events when it is pushed out; then what the run
// was asked to write and could not sets the status, the progress before the other outputs.
void GameRun::CheckOutputs(RunOutcome& outcome) {
    std::vector<std::string> problems;
    if (std::string problem = ScreenshotProblem(); !problem.empty()) problems.push_back(std::move(problem));
    if (std::string problem; sound_ && !sound_->Write(services_.audio->Backend(), &problem))
        problems.push_back("--sound-out: " + problem);
    engine_.reset();
    if (std::string problem; !hub_->Flush(problem)) problems.push_back("--trace: " + problem);
    for (const std::string& problem : problems)
        outcome.message += (outcome.message.empty() ? "" : "\nshiftline: ") + problem;
    if (!problems.empty()) outcome.exitStatus = EXIT_OUTPUT_FAILED;
    if (!outcome.summary.saved) outcome.exitStatus = EXIT_NOT_SAVED;
}

std::string GameRun::ScreenshotProblem() const {
    if (options_.screenshot.empty()) return "";
    if (!screenshotAsked_) {
        std::ostringstream text;
        text << "--screenshot: no frame was taken, since the run ended at " << engine_->Clock().time
             << " s of game time, before --screenshot-at " << options_.screenshotAt;
        return text.str();
    }
    const std::string& error = services_.render->LastScreenshotError();
    return error.empty() ? "" : "--screenshot: " + error;
}

bool GameRun::OpenSoundFile(RunOutcome& outcome) {
    if (options_.soundOut.empty()) return true;
    std::string error;
    sound_ = SoundFile::Open(options_.soundOut, &error);
    if (!sound_) outcome = RunOutcome{EXIT_BAD_COMMAND_LINE, "--sound-out: " + error, {}};
    return static_cast<bool>(sound_);
}

bool GameRun::OpenTrace(RunOutcome& outcome) {
    std::unique_ptr<eng::TraceWriter> writer;
    if (!options_.trace.empty()) {
        std::string error;
        writer = eng::TraceWriter::Open(options_.trace, &error);
        if (!writer) {
            outcome = RunOutcome{EXIT_BAD_COMMAND_LINE, "--trace: " + error, {}};
            return false;
        }
    }
    hub_ = std::make_unique<TraceHub>(std::move(writer), stats_);
    return true;
}

// The replay's seed, clock and data folder stand in for the run's own.
bool GameRun::OpenReplay() {
    if (options_.replay.empty()) return true;
    std::string problem;
    playback_ = ReplayPlayback::Open(options_.replay, problem);
    if (!playback_) {
        outcome_ = RunOutcome{EXIT_BAD_COMMAND_LINE, "--replay " + options_.replay + ": " + problem, {}};
        return false;
    }
    const eng::Replay& replay = playback_->Recorded();
    if (replay.program != ProgramVersion())
        eng::Log("The replay " + options_.replay + " was recorded by " + replay.program + ", this is " +
                 ProgramVersion());
    eng::Random::Seed(replay.seed);
    return true;
}

RunConfig GameRun::Config() const {
    RunConfig config = RunConfig::From(options_);
    if (playback_) config.dataDir = playback_->DataFolder().string();
    return config;
}

void GameRun::StartRecording() {
    hub_->Watch([this](const std::string& event, const eng::TraceFields& fields) { raceLog_.OnEvent(event, fields); });
    engine_->EmplaceService<EndOfFrameCall>([this] { raceLog_.EndOfFrame(); });
    if (playback_) {
        playback_->Feed(*services_.input);
        return;
    }
    recorder_ = std::make_unique<ReplayRecorder>(ProgramVersion(), options_.seed, options_.headless ? options_.fps : 0,
                                                 *services_.settings);
    recorder_->Listen(*services_.input);
}

// A replay that leaves its recording stops there.
bool GameRun::CheckReplay() {
    if (!playback_) return true;
    const std::string problem = playback_->Check(raceLog_, engine_->Clock().frame);
    if (problem.empty()) return true;
    outcome_ = RunOutcome{EXIT_REPLAY_DIVERGED, "--replay " + options_.replay + ": " + problem, {}};
    return false;
}

void GameRun::WriteRecording(RunOutcome& outcome) const {
    if (!recorder_ || options_.record.empty()) return;
    std::string error;
    if (WriteReplay(options_.record, recorder_->Take(raceLog_), error)) return;
    outcome.message += (outcome.message.empty() ? "" : "\nshiftline: ") + std::string("--record: ") + error;
    outcome.exitStatus = EXIT_OUTPUT_FAILED;
}

// The run through the frame that set a level's best, with that race's ghost track, replaces
// the level's kept replay. A save that fails is told once and costs the race nothing.
void GameRun::KeepBestReplay() {
    const eng::ReplayRace* best = recorder_ ? raceLog_.BestThisFrame() : nullptr;
    if (!best) return;
    eng::Replay replay = recorder_->Take(raceLog_);
    replay.races.back() = *best;
    const std::filesystem::path file = Ghost::ReplayFile(services_.dataFolder, best->level);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string error;
    if (WriteReplay(file.string(), replay, error) || keptReplayFailed_) return;
    keptReplayFailed_ = true;
    eng::Log("The best race's replay cannot be kept: " + error);
}

bool GameRun::AddPresses(RunOutcome& outcome) {
    std::string error;
    if (!options_.script.empty() && !LoadScriptFile(options_.script, *services_.script, error)) {
        outcome = RunOutcome{EXIT_BAD_COMMAND_LINE, "--script: " + error, {}};
        return false;
    }
    if (!options_.autoplay.empty())
        services_.input->EmplaceSource<AutoPlayDriver>(AutoPlayers::Make(options_.autoplay));
    return true;
}

// Asked before the first frame that reaches the screenshot's time, so that frame is the one saved.
void GameRun::RequestScreenshot(double frameSeconds) {
    if (screenshotAsked_ || options_.screenshot.empty() || !services_.render) return;
    if (engine_->Clock().time + frameSeconds + TIME_EPSILON < options_.screenshotAt) return;
    services_.render->RequestScreenshot(options_.screenshot);
    screenshotAsked_ = true;
}

bool GameRun::ShouldStop() const {
    if (playback_) return playback_->Over(engine_->Clock().frame) || windowClosed_ || StopSignal::Raised();
    if (options_.maxSeconds > 0.0 && engine_->Clock().time + TIME_EPSILON >= options_.maxSeconds) return true;
    if (options_.races > 0 && stats_.Races() >= options_.races) return true;
    if (PausedForGood()) return true;
    return windowClosed_ || StopSignal::Raised();
}

// A headless race paused by its script stands still until a later press of the script
// resumes it; game time stands too, so only a press due by the moment of the pause can.
bool GameRun::PausedForGood() const {
    if (!options_.headless || !engine_->Paused()) return false;
    if (services_.input->HasPending() || services_.script->HasDue(engine_->Clock().time)) return false;
    eng::Log("the game is paused and no press of the script is left to resume it; the run ends here");
    return true;
}

RunSummary GameRun::Summary() const {
    RunSummary summary;
    summary.races = stats_.Races();
    summary.wins = stats_.Wins();
    summary.losses = stats_.Losses();
    // Before the play scene has loaded the wallet, the saved one is what the run leaves.
    summary.money = G::dc.gd ? G::dc.GetMoney() : DataCenter::SavedMoney(*services_.settings);
    summary.level = services_.settings->GetInt(G::LEVEL, 1);
    summary.saved = !services_.settings->LastSaveFailed();
    summary.gameSeconds = engine_->Clock().time;
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return summary;
}

void GameRun::ReportBadData(const GameDataError& error, RunOutcome& outcome) const {
    outcome = RunOutcome{EXIT_BAD_GAME_DATA, std::string("bad game data: ") + error.what(), {}};
    if (services_.render) eng::ShowFatalMessage("Shiftline cannot start", outcome.message);
}

// One run with the process-wide state it sets, kept together so that a run whose frames the
// page drives outlives the call that started it.
struct Session {
    explicit Session(const Options& given) : options(WithSeed(given)), scope(options), run(options) {}
    // The seed drawn for a window without --seed is the one a recording keeps.
    static Options WithSeed(Options options) {
        options.seed = SeedFor(options);
        options.seedGiven = true;
        return options;
    }
    const Options options;
    RunScope scope;
    GameRun run;
};

// What went wrong on `err`, and the summary of a run that played on `out`; the exit status.
int Report(const RunOutcome& outcome, std::ostream& out, std::ostream& err) {
    if (!outcome.message.empty()) err << "shiftline: " << outcome.message << std::endl;
    if (!outcome.played) return outcome.exitStatus;
    out << outcome.summary.ToJson() << std::endl;
    if (out) return outcome.exitStatus;
    err << "shiftline: cannot write the summary to standard output" << std::endl;
    return outcome.exitStatus == EXIT_NORMAL ? EXIT_OUTPUT_FAILED : outcome.exitStatus;
}

}  // namespace

RunOutcome RunGame(const Options& options) {
    Session session(options);
    if (session.run.Begin())
        eng::FrameLoop::RunHere(ClockFor(options), [&session](double seconds) { return session.run.Step(seconds); });
    return session.run.Finish();
}

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) {
        (parsed.exitCode == EXIT_NORMAL ? out : err) << parsed.message << std::flush;
        return parsed.exitCode;
    }
    if (parsed.options->balance) {
        const BalanceOutcome balance = RunBalance(*parsed.options, out);
        if (balance.exitStatus != EXIT_NORMAL) err << "shiftline: " << balance.message << std::endl;
        return balance.exitStatus;
    }
    auto session = std::make_shared<Session>(*parsed.options);
    if (!session->run.Begin()) return Report(session->run.Finish(), out, err);
    // When the page drives the frames, the report comes after this call has returned (out
    // and err must then outlive it, as the standard streams do); the page has no use for the
    // status.
    auto status = std::make_shared<int>(EXIT_NORMAL);
    const bool ranHere = eng::FrameLoop::Run(
        ClockFor(session->options), [session](double seconds) { return session->run.Step(seconds); },
        [session, status, &out, &err] { *status = Report(session->run.Finish(), out, err); });
    return ranHere ? *status : EXIT_NORMAL;
}

}  // namespace app
