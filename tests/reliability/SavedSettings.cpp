/*
 * Examines a data folder from outside the game: it sorts leftover files by name prefix, then
 * parses settings.json. Parsing has two stages, because the wallet is itself JSON stored as a text
 * inside the outer JSON. Malformed JSON in either stage raises no exception but ends as a sentence
 * in `problem`.
 */
#include "reliability/SavedSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace reliability {
namespace {

using nlohmann::json;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The wallet's money, or the problem with the wallet's text.
std::string ReadWallet(const json& texts, SavedSettings& saved) {
    // A file without a wallet is no problem: the result is empty and hasWallet stays false.
    const auto found = texts.find("data_center");
    if (found == texts.end()) return "";
    // Set before the checks, so a damaged wallet still counts as there, with the problem beside
    // it.
    saved.hasWallet = true;
    if (!found->is_string()) return "data_center is not a text";
    const json wallet = json::parse(found->get<std::string>(), nullptr, false);
    if (wallet.is_discarded() || !wallet.is_object()) return "data_center is not a JSON object";
    // A missing list counts as an empty one, so a wallet of {} passes and leaves money at 0.
    const json& keys = wallet.value("keys", json::array());
    const json& values = wallet.value("values", json::array());
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) return "data_center's lists differ";
    // The two lists pair up by index: keys ["Money","k9"] with values [350,1] give 350.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == "Money" && values[i].is_number_integer()) saved.money = values[i].get<int>();
    return "";
}

}  // namespace

SavedSettings SavedSettings::Read(const std::filesystem::path& dataDir) {
    SavedSettings saved;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (StartsWith(name, "settings.json.bad-")) saved.movedAside.push_back(name);
        if (StartsWith(name, "settings.json.tmp-")) saved.temporaries.push_back(name);
    }
    std::ifstream in(dataDir / "settings.json", std::ios::binary);
    saved.present = static_cast<bool>(in);
    // The lists of leftover files are already filled here, and `problem` stays empty.
    if (!saved.present) return saved;
    std::ostringstream text;
    text << in.rdbuf();
    const json root = json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        saved.problem = "not a JSON object: '" + text.str() + "'";
    } else if (!root.contains("texts") || !root["texts"].is_object()) {
        saved.problem = "no \"texts\" object";
    } else {
        saved.problem = ReadWallet(root["texts"], saved);
    }
    return saved;
}

std::string SavedSettings::Text(const std::filesystem::path& dataDir) {
    std::ifstream in(dataDir / "settings.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace reliability
