#include "app/StopSignal.h"

#include <csignal>

namespace app {
namespace {
volatile std::sig_atomic_t raised = 0;
using Handler = void (*)(int);
Handler previousInterrupt = SIG_DFL;
Handler previousTerminate = SIG_DFL;

void OnStopSignal(int) { raised = 1; }
}  // namespace

StopSignal::StopSignal() {
    raised = 0;
    previousInterrupt = std::signal(SIGINT, OnStopSignal);
    previousTerminate = std::signal(SIGTERM, OnStopSignal);
}

StopSignal::~StopSignal() {
    std::signal(SIGINT, previousInterrupt);
    std::signal(SIGTERM, previousTerminate);
}

bool StopSignal::Raised() { return raised != 0; }

}  // namespace app
