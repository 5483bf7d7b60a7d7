#pragma once
#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

// An on-screen joystick: a base and a knob held near the base's centre. Nothing in the race
// drives it; the scene's controls show and hide it.
//
// The base's pivot is its lower-left corner, so placing it at a point minus the radius centres
// it there; the knob is a child of the base anchored at its centre.
class RockerPanel : public eng::Component {
public:
    // The knob is pulled back to this length once it reaches the radius. It is a fixed length,
    // not the radius, so on a small base the knob may sit outside it.
    static constexpr float KNOB_LIMIT = 100.0f;

    eng::Ref<eng::GameObject> panel;
    eng::Ref<eng::RectTransform> rocker;
    eng::Ref<eng::RectTransform> rockerBg;
    float radius = 0.0f;

    void Start() override;

    void ShowRocker() { SetRcokerPanel(true); }
    void HideRocker() { SetRcokerPanel(false); }
    void SetRockerBgPos(eng::Vec2 pos);
    void SetRockerPos(eng::Vec2 pos);

private:
    // Our own object stays on either way, so the stick can always be shown again.
    void SetRcokerPanel(bool isTrue);
    void LimitKnob();
};
