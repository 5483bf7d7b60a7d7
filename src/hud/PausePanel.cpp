#include "hud/PausePanel.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Trace.h"
#include "services/AudioManager.h"

void PausePanel::Awake() {
    leaving_ = eng::Leaving::Add([this] { Pause(); });
}

void PausePanel::Pause() {
    byPlayer_ = true;
    if (panel) panel->SetActive(true);
    Apply();
}

void PausePanel::Resume() {
    byPlayer_ = false;
    if (panel) panel->SetActive(false);
    Apply();
}

void PausePanel::HoldForSettings(bool held) {
    bySettings_ = held;
    Apply();
}

// A HUD torn down while the race is held (a scene load from a panel) leaves the next scene
// running.
void PausePanel::OnDestroy() {
    if (!IsPaused()) return;
    byPlayer_ = bySettings_ = false;
    Apply();
}

void PausePanel::Apply() {
    eng::Engine& engine = eng::Engine::Current();
    if (engine.Paused() == IsPaused()) return;
    engine.SetPaused(IsPaused());
    eng::Trace::Emit("pause", {{"paused", eng::TraceBool(IsPaused())}});
    AudioManager::GamePaused(IsPaused());
}
