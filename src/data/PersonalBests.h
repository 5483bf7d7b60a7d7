#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A level's bests in whole milliseconds, and whether the race just won set them.
struct LevelBests {
    std::optional<int32_t> raceMs;
    std::optional<int32_t> stripMs;
    bool newRace = false;
    bool newStrip = false;
};

// The player's best race time (green to the end of the run-out) and best strip time (green to
// the ramp) of each level, kept in the settings store under keys of their own:
// "best_race_ms_<level>" and "best_strip_ms_<level>", integers. A stored best that is not a
// whole number of milliseconds from 1 to MOST_MS (hand-edited, another type) counts as none,
// with a line in the log, and the next won race replaces it.
namespace PersonalBests {

inline constexpr const char* RACE_KEY = "best_race_ms_";
inline constexpr const char* STRIP_KEY = "best_strip_ms_";
// A day: no race is longer, so a best past it is not one.
inline constexpr int32_t MOST_MS = 86'400'000;

std::string RaceKey(int level);
std::string StripKey(int level);
// The level's bests as stored, none where absent or not a usable time.
LevelBests Read(int level);
// Keeps each time of a won race that is under the level's best (or where there is none) and
// says which; the settings store saves them with its next save. Seconds are rounded to the
// millisecond; a time that is not a usable one (none, 0, past MOST_MS) is never kept.
LevelBests Offer(int level, std::optional<double> raceSeconds, std::optional<double> stripSeconds);

}  // namespace PersonalBests
