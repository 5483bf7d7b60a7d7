/*
 * Copies the large-text option into the canvas's text scale at start and each frame.
 */
#include "hud/HudTextSize.h"

#include "platform/ui/Canvas.h"
#include "services/AccessOptions.h"

void HudTextSize::Follow() {
    if (auto* canvas = GetComponent<eng::Canvas>())
        canvas->textScale = AccessOptions::LargeText() ? AccessOptions::LARGE_TEXT_SCALE : 1.0f;
}
