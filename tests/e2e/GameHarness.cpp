/*
 * Runs the game with a prepared command line, either inside the test process or as a child
 * process, and gathers the exit status, output, trace and summary into a GameRun. Both ways share
 * the same path: Prepare() completes the arguments, the game runs, and ReadOutputs() parses what
 * it left. One counter, runs_, numbers the files and folders made along the way, so repeated runs
 * on one harness do not overwrite each other.
 */
#include "e2e/GameHarness.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Runner.h"

namespace e2e {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Parsing is told not to throw, so ordinary text comes back as discarded and gives an empty
// result, as do JSON arrays and bare numbers.
std::optional<nlohmann::json> ParseObject(const std::string& line) {
    nlohmann::json value = nlohmann::json::parse(line, nullptr, false);
    if (value.is_discarded() || !value.is_object()) return std::nullopt;
    return value;
}

// A file that cannot be opened reads as empty text, so a run that wrote no trace ends with an
// empty event list rather than an error here.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ReadTrace(const std::string& text, std::vector<nlohmann::json>& trace) {
    // Lines that are not objects with an "event" field are passed over, which lets a trace be
    // picked out of standard output mixed with other text.
    for (const std::string& line : Lines(text))
        if (auto event = ParseObject(line); event && event->contains("event")) trace.push_back(*event);
}

int RunChild(const std::vector<std::string>& args, const std::filesystem::path& out, const std::filesystem::path& err) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until execv; that call
    // also needs the closing null pointer.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves through _exit so that it does not flush buffers or run exit handlers
        // copied from the test process. Status 127 means the program could not be started.
        if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    // A child ended by a signal gives 128 plus its number, as shells do: signal 11 becomes 139. A
    // failed fork or wait gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::vector<nlohmann::json> GameRun::Events(const std::string& kind) const {
    std::vector<nlohmann::json> events;
    std::copy_if(trace.begin(), trace.end(), std::back_inserter(events),
                 [&kind](const nlohmann::json& e) { return e.value("event", "") == kind; });
    return events;
}

bool GameRun::Logged(const std::string& part) const {
    const std::vector<nlohmann::json> logs = Events("log");
    return std::any_of(logs.begin(), logs.end(), [&part](const nlohmann::json& e) {
        return e.value("text", "").find(part) != std::string::npos;
    });
}

GameHarness::Prepared GameHarness::Prepare(const std::vector<std::string>& args) {
    Prepared prepared;
    prepared.args = {"--headless"};
    // A replay plays on a folder of its own.
    if (std::find(args.begin(), args.end(), "--replay") == args.end())
        prepared.args.insert(prepared.args.end(), {"--data-dir", DataDir().string()});
    // When the caller names a trace, traceFile stays empty, and ReadOutputs() then looks for
    // events in standard output.
    if (std::find(args.begin(), args.end(), "--trace") == args.end()) {
        prepared.traceFile = folder_.Path() / ("trace-" + std::to_string(++runs_) + ".jsonl");
        prepared.args.insert(prepared.args.end(), {"--trace", prepared.traceFile.string()});
    }
    prepared.args.insert(prepared.args.end(), args.begin(), args.end());
    return prepared;
}

void GameHarness::ReadOutputs(const Prepared& prepared, GameRun& run) {
    ReadTrace(prepared.traceFile.empty() ? run.out : ReadText(prepared.traceFile), run.trace);
    // The summary is the last line that is not blank, and stays empty when that line is no JSON
    // object.
    const std::vector<std::string> lines = Lines(run.out);
    if (!lines.empty()) run.summary = ParseObject(lines.back());
}

GameRun GameHarness::Run(const std::vector<std::string>& args) {
    Prepared prepared = Prepare(args);
    // The first argument is the program's name, as in any argv. It goes in before the pointers are
    // taken, since inserting later could move the strings.
    prepared.args.insert(prepared.args.begin(), "shiftline");
    std::vector<const char*> argv;
    for (const std::string& a : prepared.args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    GameRun run;
    run.exitStatus = app::RunProgram(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    ReadOutputs(prepared, run);
    return run;
}

GameRun GameHarness::RunBinary(const std::vector<std::string>& args) {
    Prepared prepared = Prepare(args);
    prepared.args.insert(prepared.args.begin(), SHIFTLINE_BINARY);
    // Prepare() may already have raised the counter, so a first run can pair trace-1.jsonl with
    // run-2.out and run-2.err.
    const std::string name = "run-" + std::to_string(++runs_);
    const std::filesystem::path out = folder_.Path() / (name + ".out");
    const std::filesystem::path err = folder_.Path() / (name + ".err");
    GameRun run;
    run.exitStatus = RunChild(prepared.args, out, err);
    run.out = ReadText(out);
    run.err = ReadText(err);
    ReadOutputs(prepared, run);
    return run;
}

std::string GameHarness::AssetsWith(const std::string& name, const std::string& text) {
    // Each call gets a new numbered folder, so the shipped assets stay untouched and earlier
    // copies remain usable. Opening the file for writing empties the copied one before text goes
    // in.
    const std::filesystem::path assets = folder_.Path() / ("assets-" + std::to_string(++runs_));
    std::filesystem::copy(SHIFTLINE_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / name, std::ios::binary) << text;
    return assets.string();
}

}  // namespace e2e
