/*
 * Passes each event to the single listener of the process, within the caller's own call, and drops
 * it when none is set.
 */
#include "platform/core/Trace.h"

namespace eng {
namespace {
std::function<void(const std::string&, const TraceFields&)>& Listener() {
    // Built on first use, so that code running during static initialisation can already emit or
    // set a listener.
    static std::function<void(const std::string&, const TraceFields&)> listener;
    return listener;
}
}  // namespace

void Trace::Emit(const std::string& event, TraceFields fields) {
    if (auto& listener = Listener()) listener(event, fields);
}

void Trace::SetListener(std::function<void(const std::string&, const TraceFields&)> listener) {
    Listener() = std::move(listener);
}

bool Trace::Enabled() { return static_cast<bool>(Listener()); }

}  // namespace eng
