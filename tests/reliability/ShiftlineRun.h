#pragma once
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "reliability/ChildProcess.h"

namespace reliability {

// One run of the built program, to its end.
struct ShiftlineRun {
    int status = -1;  // 128 + 9: it did not end in time and was killed
    std::vector<std::string> out;
    std::string err;

    // The summary, when the last line of standard output is one.
    std::optional<nlohmann::json> Summary() const;
    // Lines of standard error (or of the output, with errorsOnOutput) holding `part`.
    int Count(const std::string& part) const;
};

// Starts the program with `args` (its path is put in front); standard error goes to `errFile`.
ChildProcess StartShiftline(const std::vector<std::string>& args, const std::filesystem::path& errFile,
                            const ExecOptions& options = {});

// Runs the program to its end (or kills it after `timeout`); standard error goes through
// `errFile`, which the run leaves behind.
ShiftlineRun RunShiftline(const std::vector<std::string>& args, const std::filesystem::path& errFile,
                          const ExecOptions& options = {},
                          std::chrono::milliseconds timeout = std::chrono::seconds(120));

}  // namespace reliability
