#include "app/GameProcess.h"

#include <cassert>

#include "flow/G.h"
#include "hud/DevPanel.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Resources.h"
#include "services/Haptics.h"

namespace app {
namespace {

// What every run starts with and leaves behind: an empty wallet, no haptics handles, no
// developer panel.
void ResetGameState(bool dev) {
    G::dc = DataCenter();
    Haptics::Reset();
    DevPanel::enabled = dev;
}

}  // namespace

GameProcess::GameProcess(const ProcessSetup& setup) {
    assert(!eng::Engine::TryCurrent() && "a run's process state is set up before its engine");
    eng::LogSink::SetQuiet(setup.quiet);
    if (setup.captureLog) eng::LogSink::StartCapture();
    eng::Resources::SetFolder(setup.assets);
    eng::Random::Seed(setup.seed);
    ResetGameState(setup.dev);
}

GameProcess::~GameProcess() {
    assert(!eng::Engine::TryCurrent() && "a run's engine goes before its process state");
    ResetGameState(false);
    eng::Resources::SetFolder({});
    eng::LogSink::SetQuiet(false);
}

}  // namespace app
