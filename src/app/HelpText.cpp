/*
 * Builds the help text once, on first use, and cuts its first paragraph as the usage.
 */
#include "app/HelpText.h"

namespace app {

const std::string& HelpText() {
    static const std::string text =
#include "HelpText.inc"
        ;
    return text;
}

std::string UsageText() {
    const std::string& help = HelpText();
    // The + 1 keeps the last usage line's newline.
    return help.substr(0, help.find("\n\n") + 1);
}

}  // namespace app
