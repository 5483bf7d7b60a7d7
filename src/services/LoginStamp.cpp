/*
 * Converts a clock time into the saved tick stamp and into readable local text. Only the text goes
 * through the local time zone; the stamp keeps UTC ticks.
 */
#include "services/LoginStamp.h"

#include <cstdio>
#include <ctime>
#include <string>

int64_t LoginStamp::Ticks(std::chrono::system_clock::time_point when) {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // One second after the Unix epoch gives 621355968010000000.
    return std::chrono::duration_cast<Tick>(when.time_since_epoch()).count() + TICKS_AT_UNIX_EPOCH;
}

std::string LoginStamp::Stamp(std::chrono::system_clock::time_point when) {
    // The mask clears the two top bits before the mark is set. With bit 63 set, the decimal comes
    // out negative.
    const uint64_t bits = (static_cast<uint64_t>(Ticks(when)) & TICKS_MASK) | LOCAL_KIND;
    return std::to_string(static_cast<int64_t>(bits));
}

std::string LoginStamp::LocalText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900,
                  hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}
