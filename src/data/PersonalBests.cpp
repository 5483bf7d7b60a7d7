/*
 * Compares race times with the stored bests of a level and stores the better ones. Read and Offer
 * both go through Best, so a stored value out of range counts as none in either. Offer reads the
 * old bests first, then Beat replaces those that the new times undercut. No best is cached here;
 * each call asks the store.
 */
#include "data/PersonalBests.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace PersonalBests {
namespace {

std::optional<int32_t> Best(const std::string& key) {
    const eng::SettingsStore& store = eng::SettingsStore::Current();
    if (!store.HasKey(key)) return std::nullopt;
    const int32_t ms = store.GetInt(key, 0);
    if (ms >= 1 && ms <= MOST_MS) return ms;
    eng::Log("PersonalBests: '" + key + "' holds no time of a race; the next win replaces it");
    return std::nullopt;
}

std::optional<int32_t> Milliseconds(std::optional<double> seconds) {
    if (!seconds) return std::nullopt;
    const double ms = std::round(*seconds * 1000.0);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too; 0.0004
    // s rounds to 0 and is refused as well.
    if (!(ms >= 1.0 && ms <= MOST_MS)) return std::nullopt;
    return static_cast<int32_t>(ms);
}

// Whether `seconds` beat `best`, which then holds it and is saved under `key`.
bool Beat(const std::string& key, std::optional<double> seconds, std::optional<int32_t>& best) {
    const std::optional<int32_t> ms = Milliseconds(seconds);
    // An equal time is no new best: 61234 against a stored 61234 changes nothing.
    if (!ms || (best && *best <= *ms)) return false;
    best = ms;
    eng::SettingsStore::Current().SetInt(key, *ms);
    return true;
}

}  // namespace

std::string RaceKey(int level) { return RACE_KEY + std::to_string(level); }
std::string StripKey(int level) { return STRIP_KEY + std::to_string(level); }

LevelBests Read(int level) { return {Best(RaceKey(level)), Best(StripKey(level))}; }

LevelBests Offer(int level, std::optional<double> raceSeconds, std::optional<double> stripSeconds) {
    LevelBests bests = Read(level);
    bests.newRace = Beat(RaceKey(level), raceSeconds, bests.raceMs);
    bests.newStrip = Beat(StripKey(level), stripSeconds, bests.stripMs);
    return bests;
}

}  // namespace PersonalBests
