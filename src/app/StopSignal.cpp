#include "app/StopSignal.h"

#include <csignal>
#include <iterator>

namespace app {
namespace {
volatile std::sig_atomic_t raised = 0;
int depth = 0;
constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

void OnStopSignal(int) { raised = 1; }

// A parent may start the program with the signals blocked; the handlers are of no use then.
void Unblock() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int signal : STOP_SIGNALS) sigaddset(&stops, signal);
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}
}  // namespace

StopSignal::StopSignal() {
    for (size_t i = 0; i < std::size(STOP_SIGNALS); ++i) previous_[i] = std::signal(STOP_SIGNALS[i], OnStopSignal);
    if (depth++ == 0) Unblock();
}

StopSignal::~StopSignal() {
    for (size_t i = 0; i < std::size(STOP_SIGNALS); ++i) std::signal(STOP_SIGNALS[i], previous_[i]);
    if (--depth == 0) raised = 0;
}

bool StopSignal::Raised() { return raised != 0; }

}  // namespace app
