/*
 * Connects the process-wide trace and log listeners to one run's receivers. An event goes to the
 * stats, then to the watcher if one is set, then to the writer if there is one; log lines go to
 * the writer alone.
 */
#include "app/TraceHub.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace app {
namespace {

// The last slot of each frame. A failed write stays with the writer, which reports it when the
// run ends.
class TraceFlush : public eng::EngineService {
public:
    explicit TraceFlush(TraceHub& hub) : hub_(hub) {}
    void EndOfFrame() override {
        // Required by Flush but dropped here.
        std::string failure;
        hub_.Flush(failure);
    }

private:
    TraceHub& hub_;
};

}  // namespace

TraceHub::TraceHub(std::unique_ptr<eng::TraceWriter> writer, RunStats& stats)
    : writer_(std::move(writer)), stats_(stats) {
    // The listener captures `this`, so it is set once the members it uses are initialised.
    eng::Trace::SetListener(
        [this](const std::string& event, const eng::TraceFields& fields) { OnEvent(event, fields); });
    if (writer_) {
        eng::LogSink::SetListener([this](const std::string& text) {
            writer_->Write("log", {{"text", eng::TraceText(text)}});
        });
    }
}

TraceHub::~TraceHub() {
    // This runs before the members are destroyed, so no later event reaches a writer that is gone.
    eng::Trace::SetListener(nullptr);
    eng::LogSink::SetListener(nullptr);
}

// Without a writer there is nothing to lose, which counts as success.
bool TraceHub::Flush(std::string& error) { return !writer_ || writer_->Flush(error); }

void TraceHub::FlushEachFrame(eng::Engine& engine) {
    if (writer_) engine.EmplaceService<TraceFlush>(*this);
}

void TraceHub::OnEvent(const std::string& event, const eng::TraceFields& fields) {
    stats_.OnEvent(event, fields);
    if (watcher_) watcher_(event, fields);
    if (writer_) writer_->Write(event, fields);
}

}  // namespace app
