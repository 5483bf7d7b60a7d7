#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/RunStats.h"
#include "platform/store/TraceWriter.h"

namespace eng {
class Engine;
}

namespace app {

// Takes the game's trace events and debug-log lines for one run: every event goes to the
// run's stats and, with the log lines as "log" events {text}, to the trace writer when
// there is one. Only one hub may exist at a time; it clears both listeners when it goes.
class TraceHub {
public:
    TraceHub(std::unique_ptr<eng::TraceWriter> writer, RunStats& stats);
    TraceHub(const TraceHub&) = delete;
    TraceHub& operator=(const TraceHub&) = delete;
    ~TraceHub();

    // Pushes the trace out; false, with why in `error`, when some of it did not reach its file.
    bool Flush(std::string& error);
    // Pushes the trace out at the end of every frame of `engine`, so the file holds each
    // frame's events, whole lines, while the game runs. The hub must outlive the engine.
    void FlushEachFrame(eng::Engine& engine);
    // Hands every event to `watcher` too (a replay's race log), which must outlive the hub's
    // events.
    using Watcher = std::function<void(const std::string& event, const eng::TraceFields& fields)>;
    void Watch(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    void OnEvent(const std::string& event, const eng::TraceFields& fields);

    std::unique_ptr<eng::TraceWriter> writer_;
    RunStats& stats_;
    Watcher watcher_;
};

}  // namespace app
