#pragma once
#include <sstream>
#include <string>

#include "data/DataCenter.h"
#include "platform/core/Log.h"

namespace eng {
class GameObject;
}

// Game-wide names and numbers, the one wallet, and a few text helpers.
struct G {
    G() = delete;

    // The saved wallet and configuration. Constant-initialised, so it exists (empty) before
    // any code can reach it and lives until the program ends; written G::dc.Load().
    static inline constinit DataCenter dc{};

    static constexpr const char* AUDIO = "Audio";
    static constexpr const char* HAPTICS = "Haptics";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* LEVEL = "Level";
    static constexpr const char* DATA_CENTER = "data_center";
    static constexpr float FLY_COINS_DURATION = 0.5f;
    static constexpr const char* FIRST_LOGIN_TIME = "first_login_time";
    static constexpr const char* LOGIN_TIME = "login_time";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* PERFORM_PATH = "perform_path";
    static constexpr const char* JUMP = "jump";
    static constexpr const char* PATH_END = "path_end";
    static constexpr const char* FINISH = "finish";
    static constexpr const char* LEVEL_COMPLETE = "_level_complete";
    static constexpr const char* LEVEL_FAIL = "_level_fail";

    // Short money text: 1000 → "1000", 1001 → "1.0K", 1050 → "1.1K", 1000001 → "1.0M".
    // Each threshold is one above a power of a thousand; negatives never get a suffix.
    static std::string FormatNum(int num);
    // Seconds as "mm:ss", minutes not capped: 125 → "02:05", 6000 → "100:00".
    static std::string FormatTime(int num);
    // True with the given probability (from the game's one random generator).
    static bool Guess(float probability);
    // Destroys every child of `contentContainer`, in child order.
    static void CleanContentContainer(eng::GameObject* contentContainer);
    // Logs "name: [ a b ]" (without "name: " when the name is empty).
    template <class Sequence>
    static void DebugArray(const Sequence& arr, const std::string& arrName);
};

template <class Sequence>
void G::DebugArray(const Sequence& arr, const std::string& arrName) {
    std::ostringstream line;
    if (!arrName.empty()) line << arrName << ": ";
    line << "[ ";
    for (const auto& element : arr) line << element << ' ';
    line << ']';
    eng::Log(line.str());
}
