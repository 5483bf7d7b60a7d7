/*
 * Runs the program as a child process and gathers what it leaves: output lines, error text and
 * exit status. One deadline covers the reading of all output, and the wait for the exit follows
 * it. Summary and Count then work on the gathered text alone, after the process has gone.
 */
#include "reliability/ShiftlineRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace reliability {

// Looks at the last line only, and takes it for a summary when it is an object with a "races" key.
std::optional<nlohmann::json> ShiftlineRun::Summary() const {
    if (out.empty()) return std::nullopt;
    const nlohmann::json line = nlohmann::json::parse(out.back(), nullptr, false);
    if (line.is_discarded() || !line.is_object() || !line.contains("races")) return std::nullopt;
    return line;
}

// Counts lines, not matches: a line that holds `part` twice adds one.
int ShiftlineRun::Count(const std::string& part) const {
    int count = 0;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
    for (const std::string& line : out) count += line.find(part) != std::string::npos;
    return count;
}

ChildProcess StartShiftline(const std::vector<std::string>& args, const std::filesystem::path& errFile,
                            const ExecOptions& options) {
    std::vector<std::string> argv{SHIFTLINE_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return ChildProcess::Exec(argv, errFile.string(), options);
}

ShiftlineRun RunShiftline(const std::vector<std::string>& args, const std::filesystem::path& errFile,
                          const ExecOptions& options, std::chrono::milliseconds timeout) {
    ChildProcess program = StartShiftline(args, errFile, options);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    ShiftlineRun run;
    for (;;) {
        // Each read gets what is left of the one deadline: with 50 s of 120 used, the next waits
        // at most 70.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        std::optional<std::string> line = program.ReadLine(left);
        if (!line) break;
        run.out.push_back(std::move(*line));
    }
    // The output ends a moment before the process does (the sanitizers' checks at exit).
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Gives the exit at least 10 s, even when the deadline has passed and `left` is negative.
    run.status = program.WaitOrKill(std::max(left, std::chrono::milliseconds(10000)));
    for (std::string& line : program.RemainingLines()) run.out.push_back(std::move(line));
    // Read after the wait, so messages written during the exit are included.
    std::ifstream in(errFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    run.err = text.str();
    return run;
}

}  // namespace reliability
