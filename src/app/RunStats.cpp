/*
 * Tallies play scene loads, wins and losses from trace events, looking each field up by name and
 * checking its type before use.
 */
#include "app/RunStats.h"

#include "flow/Names.h"

namespace app {
namespace {

const eng::TraceValue* Field(const eng::TraceFields& fields, const std::string& key) {
    // The first field of that name wins; the pointer is good only while `fields` lives.
    for (const auto& [name, value] : fields)
        if (name == key) return &value;
    return nullptr;
}

bool IsText(const eng::TraceValue* value, const std::string& text) {
    const auto* held = value ? std::get_if<std::string>(value) : nullptr;
    return held && *held == text;
}

}  // namespace

void RunStats::OnEvent(const std::string& event, const eng::TraceFields& fields) {
    if (event == "scene") {
        if (IsText(Field(fields, "name"), Scenes::PLAY_SCENE)) ++playSceneLoads_;
    } else if (event == "result") {
        const auto* won = Field(fields, "won");
        const auto* flag = won ? std::get_if<bool>(won) : nullptr;
        // A result whose "won" is missing or not a bool counts as neither.
        if (!flag) return;
        ++(*flag ? wins_ : losses_);
    }
}

}  // namespace app
