#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// What a data folder holds after the game has gone, read without the game's own code.
struct SavedSettings {
    bool present = false;                  // settings.json exists
    std::string problem;                   // why it is not a settings file; empty when it is
    bool hasWallet = false;                // texts."data_center" is there
    int money = 0;                         // "Money" of that wallet, 0 without one
    std::vector<std::string> movedAside;   // settings.json.bad-* files
    std::vector<std::string> temporaries;  // settings.json.tmp-* files

    static SavedSettings Read(const std::filesystem::path& dataDir);
    // The bytes of settings.json.
    static std::string Text(const std::filesystem::path& dataDir);
};

}  // namespace reliability
