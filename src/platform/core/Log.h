#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

// The debug log: standard error (unless quiet), the trace and a capture that tests read.
class LogSink {
public:
    static void Write(const std::string& text);
    // Like Write, but reaches standard error even when quiet: for the few things a player
    // must hear about (progress that could not be saved).
    static void WriteWarning(const std::string& text);
    static void SetQuiet(bool quiet);
    // One listener (the trace writer); replaced by the next call, cleared with nullptr.
    static void SetListener(std::function<void(const std::string&)> listener);
    static void StartCapture();
    static std::vector<std::string> TakeCapture();
    static const std::vector<std::string>& Captured();
};

void Log(const std::string& text);
// A log line that is shown even with --quiet.
void Warn(const std::string& text);

}  // namespace eng
