#include "app/TraceHub.h"

#include "platform/core/Log.h"

namespace app {

TraceHub::TraceHub(std::unique_ptr<eng::TraceWriter> writer, RunStats& stats)
    : writer_(std::move(writer)), stats_(stats) {
    eng::Trace::SetListener([this](const std::string& event, const eng::TraceFields& fields) { OnEvent(event, fields); });
    if (writer_) {
        eng::LogSink::SetListener(
            [this](const std::string& text) { writer_->Write("log", {{"text", eng::TraceText(text)}}); });
    }
}

TraceHub::~TraceHub() {
    eng::Trace::SetListener(nullptr);
    eng::LogSink::SetListener(nullptr);
}

bool TraceHub::Flush(std::string& error) { return !writer_ || writer_->Flush(error); }

void TraceHub::OnEvent(const std::string& event, const eng::TraceFields& fields) {
    stats_.OnEvent(event, fields);
    if (writer_) writer_->Write(event, fields);
}

}  // namespace app
