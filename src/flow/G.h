#pragma once
#include <sstream>
#include <string>

#include "data/DataCenter.h"
#include "flow/Names.h"
#include "platform/core/ConstantInit.h"
#include "platform/core/Log.h"

namespace eng {
class GameObject;
}

// The rest of G (its names are in flow/Names.h): the one wallet, its keys, and a few text helpers.
namespace G {

// The saved wallet and configuration. Constant-initialised where the library allows, so it
// exists (empty) before any code can reach it and lives until the program ends; written
// G::dc.Load().
inline SHIFTLINE_CONSTINIT DataCenter dc{};

inline constexpr const char* MONEY = DataCenter::MONEY;
inline constexpr const char* DATA_CENTER = DataCenter::DATA_CENTER;
inline constexpr float FLY_COINS_DURATION = 0.5f;

// Short money text: 1000 → "1000", 1001 → "1.0K", 1050 → "1.1K", 1000001 → "1.0M".
// Each threshold is one above a power of a thousand; negatives never get a suffix.
std::string FormatNum(int num);
// Seconds as "mm:ss", minutes not capped: 125 → "02:05", 6000 → "100:00".
std::string FormatTime(int num);
// True with the given probability (from the game's one random generator).
bool Guess(float probability);
// Destroys every child of `contentContainer`, in child order.
void CleanContentContainer(eng::GameObject* contentContainer);
// Logs "name: [ a b ]" (without "name: " when the name is empty).
template <class Sequence>
void DebugArray(const Sequence& arr, const std::string& arrName) {
    std::ostringstream line;
    if (!arrName.empty()) line << arrName << ": ";
    line << "[ ";
    for (const auto& element : arr) line << element << ' ';
    line << ']';
    eng::Log(line.str());
}

}  // namespace G
