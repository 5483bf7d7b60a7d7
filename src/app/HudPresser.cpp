/*
 * Turns a control's name into a scripted tap, holding back repeats by the time of that control's
 * last tap.
 */
#include "app/HudPresser.h"

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace app {

bool HudPresser::IsOnScreen(const std::string& control) { return eng::Canvas::FindControlOnAny(control).has_value(); }

bool HudPresser::Press(const std::string& control) {
    const double now = eng::Time::Now();
    const auto last = lastPress_.find(control);
    if (last != lastPress_.end() && now - last->second < REPRESS_SECONDS) return false;
    if (!IsOnScreen(control)) return false;
    // Noted only when a tap goes out, so refused presses don't lengthen the wait.
    lastPress_[control] = now;
    presses_.PressControl(now, control);
    return true;
}

}  // namespace app
