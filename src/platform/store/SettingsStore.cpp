#include "platform/store/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/store/JsonValues.h"

namespace eng {
namespace {

using nlohmann::json;

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name beside `file` that is not taken yet.
std::filesystem::path FreeBadName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".bad-" + UtcStamp();
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate) || std::filesystem::is_symlink(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

bool ReadWhole(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad() && std::filesystem::is_regular_file(file);
}

// The shortest decimal that reads back as `value`, so 0.1f is saved as 0.1.
double ShortestDecimal(float value) {
    return std::strtod(ShortestText(value).c_str(), nullptr);
}

template <class T, class Convert>
bool ReadMap(const json& root, const char* name, std::map<std::string, T>& out, Convert convert,
             std::string& problem) {
    if (!root.contains(name)) return true;
    const json& map = root.at(name);
    if (!map.is_object()) {
        problem = std::string("\"") + name + "\" is " + json_values::Describe(map) + ", not an object";
        return false;
    }
    for (const auto& [key, value] : map.items()) {
        const std::optional<T> converted = convert(value);
        if (!converted) {
            problem = std::string("\"") + name + "\".\"" + key + "\" holds " + json_values::Describe(value);
            return false;
        }
        out[key] = *converted;
    }
    return true;
}

std::optional<std::string> AsText(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder, AtomicFile::RawWrite rawWrite)
    : file_(std::move(folder) / FILE_NAME), rawWrite_(std::move(rawWrite)) {
    // A save cut short by a crash leaves its temporary copy; nothing else would remove it.
    AtomicFile::RemoveLeftovers(file_);
    Load();
}

SettingsStore::~SettingsStore() { SaveIfChanged(); }

SettingsStore& SettingsStore::Current() { return Engine::Current().Service<SettingsStore>(); }

// ---- reading ----------------------------------------------------------------------------

void SettingsStore::Load() {
    std::error_code error;
    if (!std::filesystem::exists(file_, error) && !std::filesystem::is_symlink(file_, error)) return;
    std::string text;
    std::string problem;
    if (!ReadWhole(file_, text)) {
        MoveAside("it couldn't be read");
    } else if (!Parse(text, problem)) {
        ints_.clear();
        floats_.clear();
        texts_.clear();
        MoveAside(problem);
    }
}

bool SettingsStore::Parse(const std::string& text, std::string& problem) {
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "it is not JSON";
        return false;
    }
    if (!root.is_object()) {
        problem = "it is " + json_values::Describe(root) + ", not an object";
        return false;
    }
    for (const auto& [name, value] : root.items()) {
        if (name != "ints" && name != "floats" && name != "texts") {
            problem = "it has the unknown entry \"" + name + "\"";
            return false;
        }
    }
    return ReadMap(root, "ints", ints_, json_values::AsInt32, problem) &&
           ReadMap(root, "floats", floats_, json_values::AsFloat, problem) &&
           ReadMap(root, "texts", texts_, AsText, problem);
}

void SettingsStore::MoveAside(const std::string& problem) {
    const std::filesystem::path bad = FreeBadName(file_);
    std::error_code error;
    std::filesystem::rename(file_, bad, error);
    if (error) {
        keepFile_ = true;
        Log("Settings file " + file_.string() + " is unreadable (" + problem + ") and couldn't be moved aside (" +
            error.message() + "); starting with empty settings and leaving the file untouched");
        return;
    }
    Log("Settings file " + file_.string() + " is unreadable (" + problem + "); moved aside to " + bad.string() +
        ", starting with empty settings");
}

// ---- keys -------------------------------------------------------------------------------

bool SettingsStore::HasKey(const std::string& key) const {
    return ints_.count(key) || floats_.count(key) || texts_.count(key);
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    const auto found = ints_.find(key);
    return found == ints_.end() ? defaultValue : found->second;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = floats_.find(key);
    return found == floats_.end() ? defaultValue : found->second;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? defaultValue : found->second;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    Forget(key);
    ints_[key] = value;
    Changed(key, TraceInt(value));
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log("Setting \"" + key + "\" not changed: " + std::to_string(value) + " is not a finite number");
        return;
    }
    Forget(key);
    floats_[key] = value;
    Changed(key, TraceNumber(value));
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Forget(key);
    texts_[key] = value;
    Changed(key, TraceText(value));
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (!HasKey(key)) return;
    Forget(key);
    changed_ = true;
    Trace::Emit("settings", {{"key", TraceText(key)}, {"deleted", TraceBool(true)}, {"flush", TraceBool(false)}});
}

void SettingsStore::Forget(const std::string& key) {
    ints_.erase(key);
    floats_.erase(key);
    texts_.erase(key);
}

void SettingsStore::Changed(const std::string& key, TraceValue value) {
    changed_ = true;
    Trace::Emit("settings", {{"key", TraceText(key)}, {"value", std::move(value)}, {"flush", TraceBool(false)}});
}

// ---- saving -----------------------------------------------------------------------------

std::string SettingsStore::Text() const {
    nlohmann::ordered_json root = {{"ints", json::object()}, {"floats", json::object()}, {"texts", json::object()}};
    for (const auto& [key, value] : ints_) root["ints"][key] = value;
    for (const auto& [key, value] : floats_) root["floats"][key] = ShortestDecimal(value);
    for (const auto& [key, value] : texts_) root["texts"][key] = value;
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool SettingsStore::Save() {
    std::string error;
    bool ok = false;
    if (keepFile_) {
        error = "the unreadable file there is kept so it can be recovered";
    } else {
        ok = AtomicFile::Write(file_, Text(), error, rawWrite_);
    }
    if (ok) {
        changed_ = false;
    } else {
        Log("Settings couldn't be saved to " + file_.string() + ": " + error);
    }
    Trace::Emit("settings", {{"flush", TraceBool(true)}, {"ok", TraceBool(ok)}});
    return ok;
}

void SettingsStore::SaveIfChanged() {
    if (changed_) Save();
}

void SettingsStore::OnSceneUnloading() { SaveIfChanged(); }

}  // namespace eng
