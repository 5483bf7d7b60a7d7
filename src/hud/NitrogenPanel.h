#pragma once
#include "platform/core/Component.h"
#include "platform/fx/PostProcessProfile.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Text;
}

// The nitro panel of the perform stretch: one icon per nitro charge, a speed tally that
// counts up to the car's path speed, and the nitro button. Each press spends the newest
// charged icon for speed, flame, camera zoom and a chromatic aberration pulse; while the panel
// is open a vignette closes in once.
class NitrogenPanel : public eng::Component {
public:
    static constexpr float ABERRATION_PER_PULSE = 0.5f;  // intensity per unit of pulse value
    static constexpr float PULSE_START = 0.7f;           // pulse value at a press
    static constexpr float PULSE_PEAK = 1.0f;            // it rises past this, then falls below 0
    static constexpr float VIGNETTE_GROWTH = 0.5f;       // intensity per second while opening
    static constexpr float VIGNETTE_OPEN = 0.5f;         // it grows until just past this
    static constexpr int TALLY_STEP = 2;                 // km/h per frame
    static constexpr double FLAME_HOLD = 1.0;            // s the flame burns after the latest press
    static constexpr size_t GOODS_PANEL_CHECK = 1;       // icon index whose pass hides the goods panel
    static constexpr const char* TRACE_NAME = "nitro";   // the panel's name in the trace

    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::GameObject> nitrogenParent;      // holds the icons
    eng::Ref<eng::GameObject> nitrogenPrefab;      // icon template, with an Image
    eng::Ref<eng::GameObject> nitrogenFxPrefab;    // firing effect template
    eng::Ref<eng::GameObject> nitrogenGoodsPanel;  // hidden once the charges have run out
    eng::Sprite nitrogenSprite1;                   // spent icon
    eng::Sprite nitrogenSprite2;                   // charged icon
    eng::Ref<eng::Text> speedText;                 // the tally, km/h

    // Effects of the camera's profile, looked up before the first frame; null when the
    // profile has none at their places.
    eng::PostEffect* chromaticAberration = nullptr;
    eng::PostEffect* vignette = nullptr;
    float vignetteValue = 0.0f;
    bool isTally = false;  // the entry speed has been written

    // Opens the panel with one charged icon per nitro charge held and starts the vignette.
    void ShowPanel();
    // The entry speed (km/h, truncated) and the start of the tally.
    void SetNitrogenText(float value);
    // The nitro button: fires the newest charge. Effects show even when none is left.
    void ClickNitrogen();
    void HidePanel();
    void HideNitrogenGoodsPanel();

    void Start() override;
    void Update() override;

private:
    void InstallProfile();
    void CreateNitrogenImage();
    bool SpendNewestCharge();
    void HideTail();
    void TracePanel(bool shown);
    void SetAberration(float pulse);
    eng::Routine OpenVignette();
    eng::Routine DownInterp();

    // Keeps the effects above alive for as long as the panel may write them.
    eng::PostProcessProfileHandle profile_;
};
