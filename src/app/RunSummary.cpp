/*
 * Writes a run's totals as one line of JSON, its keys in the order they are added.
 */
#include "app/RunSummary.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {
namespace {
// Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
double Milliseconds(double seconds) { return std::round(seconds * 1000.0) / 1000.0; }
}  // namespace

std::string RunSummary::ToJson() const {
    nlohmann::ordered_json line;
    line["races"] = races;
    line["wins"] = wins;
    line["losses"] = losses;
    line["money"] = money;
    line["level"] = level;
    line["game_seconds"] = Milliseconds(gameSeconds);
    line["wall_seconds"] = Milliseconds(wallSeconds);
    if (!saved) line["saved"] = false;
    return line.dump();
}

}  // namespace app
