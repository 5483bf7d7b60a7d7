/*
 * Passes each line to standard error, then to the capture while one is running, then to the
 * listener if set. Quiet mode silences standard error alone, and warnings get past it. All of them
 * share one state object.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
struct LogState {
    bool quiet = false;
    bool capturing = false;
    std::vector<std::string> captured;
    std::function<void(const std::string&)> listener;
};
// Built on first use, so logging also works during the initialization of other statics.
LogState& State() {
    static LogState state;
    return state;
}

void WriteLine(const std::string& text, bool evenQuiet) {
    LogState& s = State();
    if (!s.quiet || evenQuiet) std::fprintf(stderr, "%s\n", text.c_str());
    if (s.capturing) s.captured.push_back(text);
    if (s.listener) s.listener(text);
}
}  // namespace

void LogSink::Write(const std::string& text) { WriteLine(text, false); }

void LogSink::WriteWarning(const std::string& text) { WriteLine(text, true); }

void LogSink::SetQuiet(bool quiet) { State().quiet = quiet; }

void LogSink::SetListener(std::function<void(const std::string&)> listener) { State().listener = std::move(listener); }

void LogSink::StartCapture() {
    State().capturing = true;
    State().captured.clear();
}

// The swap empties the stored list but leaves capturing on, so later lines gather afresh.
std::vector<std::string> LogSink::TakeCapture() {
    std::vector<std::string> out;
    out.swap(State().captured);
    return out;
}

const std::vector<std::string>& LogSink::Captured() { return State().captured; }

void Log(const std::string& text) { LogSink::Write(text); }

void Warn(const std::string& text) { LogSink::WriteWarning(text); }

}  // namespace eng
