/*
 * Turns one race's trace, fed in a JSON line at a time, into figures of a balance row. The lookup
 * helpers give an empty string, nothing or false for a field that is missing or of the wrong type,
 * so an odd event can't throw. Time spans come from remembering the start event's time and
 * subtracting it when the closing event arrives.
 */
#include "app/BalanceRow.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

std::string Text(const nlohmann::json& event, const char* key) {
    const auto found = event.find(key);
    return found != event.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::optional<double> Number(const nlohmann::json& event, const char* key) {
    const auto found = event.find(key);
    if (found == event.end() || !found->is_number()) return std::nullopt;
    return found->get<double>();
}

bool Flag(const nlohmann::json& event, const char* key) {
    const auto found = event.find(key);
    return found != event.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

void BalanceRowReader::Line(const std::string& line) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (over_ || event.is_discarded() || !event.is_object()) return;
    const std::string kind = Text(event, "event");
    const std::optional<double> t = Number(event, "t");
    if (kind == "lights" && Text(event, "light") == "go") {
        green_ = t;
    } else if (kind == "shift") {
        const std::string rating = Text(event, "rating");
        if (rating == "perfect") ++row_.perfect;
        if (rating == "good") ++row_.good;
        if (rating == "late") ++row_.late;
        // A refused shift still counts towards the ratings above, but leaves the top gear clock as
        // it was.
        if (Flag(event, "accepted")) TopGear(Number(event, "gear"), t);
    } else if (kind == "marker" && Text(event, "tag") == "jump") {
        row_.rampKmh = Number(event, "speed");
        // Top gear engaged at 8.0 and a jump marker at 11.5 give 3.5 seconds; without a running
        // clock the field stays empty.
        if (inTopGearFrom_ && t) row_.topGearSeconds = *t - *inTopGearFrom_;
        row_.jumpPath = static_cast<int>(Number(event, "path").value_or(0.0));
    } else if (kind == "nitro" && Flag(event, "fired")) {
        ++row_.nitro;
    } else if (kind == "blowup") {
        row_.blowup = true;
    } else if (kind == "result") {
        over_ = true;
        row_.won = Flag(event, "won");
        if (green_ && t) row_.raceSeconds = *t - *green_;
    }
}

// A shift into the top gear starts its clock (a shift within it keeps it); any other gear stops it.
void BalanceRowReader::TopGear(const std::optional<double>& gear, const std::optional<double>& t) {
    // A missing gear compares unequal to any number, so it stops the clock too.
    if (gear != static_cast<double>(row_.gears)) {
        inTopGearFrom_.reset();
    } else if (!inTopGearFrom_) {
        inTopGearFrom_ = t;
    }
}

}  // namespace app
