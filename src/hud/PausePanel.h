#pragma once
#include "platform/core/Component.h"
#include "platform/core/Leaving.h"

// The pause of a race: the game's clock stops, and with it the physics, every routine, tween
// and timed call, while the HUD stays drawn and its buttons work; the race's sounds fade out
// and come back where they were. The player pauses with the HUD's pause button (or P, Esc)
// and sees the PAUSED card with its RESUME button; the game going out of sight (a phone's
// background, a hidden page, a window that lost its focus) pauses it the same way; the
// settings panel holds the race too while it is open. A resumed race goes on exactly where it
// stopped.
class PausePanel : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // the PAUSED card with the RESUME button (scene)

    // The pause button, P and Esc.
    void Pause();
    // The RESUME button, P and Esc again.
    void Resume();
    // The settings panel holds the race while it is open.
    void HoldForSettings(bool held);
    bool IsPaused() const { return byPlayer_ || bySettings_; }

    PausePanel() = default;
    // A copy pauses nothing and holds no hook of its own until it wakes.
    PausePanel(const PausePanel& other) : Component(other), panel(other.panel) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();

    bool byPlayer_ = false;
    bool bySettings_ = false;
    eng::Leaving::Hold leaving_;
};
