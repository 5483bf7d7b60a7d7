#pragma once
#include <chrono>
#include <cstdint>
#include <string>

// The form the login times are saved in: a signed 64-bit decimal whose bit 63 marks a local
// time and whose bits 0 to 61 hold the UTC time in 100 ns ticks since 0001-01-01 00:00:00.
class LoginStamp {
public:
    LoginStamp() = delete;

    // 100 ns ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000;
    static constexpr uint64_t LOCAL_KIND = uint64_t{1} << 63;
    static constexpr uint64_t TICKS_MASK = (uint64_t{1} << 62) - 1;

    static int64_t Ticks(std::chrono::system_clock::time_point when);
    static std::string Stamp(std::chrono::system_clock::time_point when);
    // The local date and time as "12/22/2026 7:05:09 PM".
    static std::string LocalText(std::chrono::system_clock::time_point when);
};
