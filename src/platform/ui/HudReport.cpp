/*
 * Builds the report in two passes: texts from the draw order of each canvas, then controls from
 * the list of existing buttons.
 */
#include "platform/ui/HudReport.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace eng {

std::string HudReport() {
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    nlohmann::ordered_json controls = nlohmann::ordered_json::object();
    for (const Canvas* canvas : Canvas::All()) {
        for (const Graphic* graphic : canvas->DrawOrder()) {
            const auto* text = dynamic_cast<const Text*>(graphic);
            if (text) texts.push_back({{"name", text->Owner().name}, {"text", text->text}});
        }
    }
    for (const Button* button : Button::Existing()) {
        // Buttons may share a name. FindControlOnAny already picks the front-most, so a name in
        // the report is not looked up again.
        if (button->controlName.empty() || controls.contains(button->controlName)) continue;
        if (const auto point = Canvas::FindControlOnAny(button->controlName))
            controls[button->controlName] = {point->screenPoint.x, point->screenPoint.y};
    }
    // Invalid UTF-8 in a label is replaced, where the default handler would throw.
    return nlohmann::ordered_json{{"texts", texts}, {"controls", controls}}.dump(
        -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace eng
