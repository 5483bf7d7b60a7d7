/*
 * Keeps one table from player name to shift rule and reward control, from which both the name list
 * and the players are made, so a new row shows up in both.
 */
#include "app/AutoPlayers.h"

#include "app/ShiftingPlayer.h"

namespace app {
namespace {

struct Recipe {
    ShiftRule rule;
    const char* rewardControl;
};

// Ordered as the players are listed in the help text.
const std::vector<std::pair<std::string, Recipe>>& Table() {
    // A vector keeps the rows in the order written, which Names passes on.
    static const std::vector<std::pair<std::string, Recipe>> table = {
        {"perfect", {shift_rules::InWindow, "next"}},  {"early", {shift_rules::WhenAccepted, "next"}},
        {"late", {shift_rules::AboveWindow, "next"}},  {"hold", {shift_rules::Never, "next"}},
        {"double", {shift_rules::InWindow, "double"}},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& AutoPlayers::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : Table()) out.push_back(name);
        return out;
    }();
    return names;
}

std::unique_ptr<AutoPlayer> AutoPlayers::Make(const std::string& name) {
    // Names must match exactly, including case; each call makes a new player, owned by the caller.
    for (const auto& [known, recipe] : Table())
        if (known == name) return std::make_unique<ShiftingPlayer>(recipe.rule, recipe.rewardControl);
    return nullptr;
}

}  // namespace app
