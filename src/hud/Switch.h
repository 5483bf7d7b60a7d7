#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

// An on/off switch drawn as a two-picture button. It only shows the state: the stored setting
// belongs to the panel toggle that the scene binds to the same button.
class Switch : public eng::Component {
public:
    eng::Sprite spOn;
    eng::Sprite spOff;
    bool IsOn = true;  // the scene gives the image spOn to match

    void Awake() override;

    // Click sound, flips IsOn and shows the matching picture.
    void Toggle();
    // Takes a state without a sound: an option brought in line with what is stored.
    void Show(bool on);

private:
    eng::Ref<eng::Image> img;
};
