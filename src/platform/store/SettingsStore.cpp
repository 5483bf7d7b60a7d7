/*
 * Keeps settings in memory in three maps, one each for integers, floats and texts, and mirrors
 * them in one JSON file. The constructor loads the file; getters and setters then touch only the
 * maps, and setters raise changed_. SaveIfChanged, run on scene unloading and on destruction,
 * writes the file when that flag is up. Data that cannot be read is not simply discarded: a bad
 * entry is stored as a text under a spare name, up to a limit, and a file bad as a whole is
 * renamed, or left unwritten if the rename fails.
 */
#include "platform/store/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/store/DataFolder.h"
#include "platform/store/JsonValues.h"
#include "platform/store/SettingsFile.h"

namespace eng {
namespace {

using nlohmann::json;

// Gives text such as 20250102T030405Z, 16 characters, with no colon or slash, so it can be part of
// a file name.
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
    // exists() follows links and says no for a dangling one, hence the extra is_symlink test;
    // rename would replace that link. A second bad file within the same second gets "-2".
    std::filesystem::path candidate = base;
    for (int n = 2; std::filesystem::exists(candidate) || std::filesystem::is_symlink(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The shortest decimal that reads back as `value`, so 0.1f is saved as 0.1.
double ShortestDecimal(float value) { return std::strtod(ShortestText(value).c_str(), nullptr); }

std::optional<std::string> AsText(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// An entry of a settings file that could not be read: the map (or unknown entry), the key
// (empty: the whole entry), the value as JSON text, and what is wrong with it.
struct Unreadable {
    std::string entry;
    std::string key;
    std::string text;
    std::string problem;
};

// Problems are worded to follow the entry's name in the message that Salvage builds. They are only
// collected here, and nothing is stored for them yet.
template <class T, class Convert>
void ReadMap(const std::string& name, const json& map, std::map<std::string, T>& out, Convert convert,
             std::vector<Unreadable>& unreadable) {
    if (!map.is_object()) {
        unreadable.push_back(
            {name, "", json_values::Dump(map), "is " + json_values::Describe(map) + ", not an object"});
        return;
    }
    for (const auto& [key, value] : map.items()) {
        // This tests whether a value was converted, not the value itself, so 0 and an empty text
        // are kept.
        if (const std::optional<T> converted = convert(value)) {
            out[key] = *converted;
        } else {
            unreadable.push_back({name, key, json_values::Dump(value), "holds " + json_values::Describe(value)});
        }
    }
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
    // A missing file is the normal first start: the maps stay empty and nothing is logged.
    SettingsFile::Result read = SettingsFile::Read(file_);
    if (read.outcome == SettingsFile::Outcome::Missing) return;
    std::string problem = std::move(read.problem);
    // Parse runs only on text that was read; otherwise problem still holds the reason given by
    // SettingsFile.
    if (read.outcome == SettingsFile::Outcome::Read && Parse(read.text, problem)) return;
    ints_.clear();
    floats_.clear();
    texts_.clear();
    MoveAside(problem);
}

// Only a file that is not a settings object at all is refused; inside one, every key that
// reads is kept and every one that does not is kept aside as text (KeepAside).
bool SettingsStore::Parse(const std::string& text, std::string& problem) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "it is not JSON";
        return false;
    }
    if (!root.is_object()) {
        problem = "it is " + json_values::Describe(root) + ", not an object";
        return false;
    }
    std::vector<Unreadable> unreadable;
    for (const auto& [name, value] : root.items()) {
        if (name == "ints") {
            ReadMap(name, value, ints_, json_values::AsInt32, unreadable);
        } else if (name == "floats") {
            ReadMap(name, value, floats_, json_values::AsFloat, unreadable);
        } else if (name == "texts") {
            ReadMap(name, value, texts_, AsText, unreadable);
        } else {
            unreadable.push_back({name, "", json_values::Dump(value), "is an unknown entry"});
        }
    }
    // Done after the loop because AsideName must see all three maps filled. The object's keys come
    // sorted, "floats" before "texts", so a name taken during the loop could be overwritten when
    // "texts" is read.
    for (const Unreadable& u : unreadable) Salvage(u.entry, u.key, u.text, u.problem);
    return true;
}

void SettingsStore::Salvage(const std::string& entry, const std::string& key, const std::string& text,
                            const std::string& problem) {
    const bool whole = key.empty();
    const std::string where = "\"" + entry + "\"" + (whole ? "" : ".\"" + key + "\"");
    const std::string what = "Settings file " + file_.string() + ": " + where + " " + problem;
    // A bad key "coins" in "ints" gives the base "ints.coins" plus the suffix; a bad entry as a
    // whole gives "ints" plus the suffix.
    const std::string base = entry + (whole ? "" : "." + key) + UNREADABLE_SUFFIX;
    const std::optional<std::string> name = AsideName(base, text);
    if (!name) {
        Log(what + "; " + std::to_string(MAX_KEPT_ASIDE) + " copies are kept aside already, so it is dropped: " + text);
        return;
    }
    // Written straight into the map, without the trace that SetString emits. No Forget is needed,
    // since AsideName returns a name that is unused or already holds this text.
    texts_[*name] = text;
    changed_ = true;
    Log(what + "; kept aside under the text \"" + *name + "\"");
}

void SettingsStore::MoveAside(const std::string& problem) {
    const std::filesystem::path bad = FreeBadName(file_);
    std::error_code error;
    std::filesystem::rename(file_, bad, error);
    if (error) {
        // Save checks this flag and refuses to write, as writing would replace the only copy of
        // the unreadable file.
        keepFile_ = true;
        Log("Settings file " + file_.string() + " is unreadable (" + problem + ") and couldn't be moved aside (" +
            error.message() + "); starting with empty settings and leaving the file untouched");
        return;
    }
    Log("Settings file " + file_.string() + " is unreadable (" + problem + "); moved aside to " + bad.string() +
        ", starting with empty settings");
}

// Tries base, then base_2, base_3 and so on up to MAX_KEPT_ASIDE. A name already holding the same
// text is reused, so keeping one value twice takes one slot. A name used by an integer or a float
// counts as taken too.
std::optional<std::string> SettingsStore::AsideName(const std::string& base, const std::string& text) const {
    for (int copy = 1; copy <= MAX_KEPT_ASIDE; ++copy) {
        const std::string name = copy == 1 ? base : base + "_" + std::to_string(copy);
        const auto held = texts_.find(name);
        if (held != texts_.end() && held->second == text) return name;
        if (!HasKey(name)) return name;
    }
    return std::nullopt;
}

std::optional<std::string> SettingsStore::KeepAside(const std::string& base, const std::string& text) {
    std::optional<std::string> name = AsideName(base, text);
    // Skipped when the text is already there, so a repeated call does not mark the store as
    // changed.
    if (name && GetString(*name, "") != text) SetString(*name, text);
    return name;
}

// ---- keys -------------------------------------------------------------------------------

bool SettingsStore::HasKey(const std::string& key) const {
    return ints_.count(key) || floats_.count(key) || texts_.count(key);
}

// Only the integer map is searched: a key stored as a float or a text yields the default, with no
// conversion. The other getters work alike.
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

std::map<std::string, std::string> SettingsStore::TextsWithPrefix(const std::string& prefix) const {
    std::map<std::string, std::string> found;
    // The map is sorted, so keys sharing a prefix are neighbours and the walk can stop at the
    // first one without it.
    for (auto it = texts_.lower_bound(prefix); it != texts_.end() && it->first.starts_with(prefix); ++it)
        found.insert(*it);
    return found;
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
    // Removes the key from the other maps as well, so a key can change type without leaving its
    // old value behind.
    Forget(key);
    ints_[key] = value;
    Changed(key, TraceInt(value));
}

void SettingsStore::SetFloat(const std::string& key, float value) {
    // JSON cannot hold NaN or infinity. The earlier value, if there is one, stays as it was.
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
    // Deleting an absent key neither causes a save nor leaves a trace.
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

// Raises the flag even when the new value equals the old one.
void SettingsStore::Changed(const std::string& key, TraceValue value) {
    changed_ = true;
    Trace::Emit("settings", {{"key", TraceText(key)}, {"value", std::move(value)}, {"flush", TraceBool(false)}});
}

// ---- saving -----------------------------------------------------------------------------

std::string SettingsStore::Text() const {
    // The ordered type keeps ints, floats, texts in this order, and the maps supply sorted keys,
    // so equal settings give equal text.
    nlohmann::ordered_json root = {{"ints", json::object()}, {"floats", json::object()}, {"texts", json::object()}};
    for (const auto& [key, value] : ints_) root["ints"][key] = value;
    // Stored as a plain double, 0.1f would come out as 0.10000000149011612.
    for (const auto& [key, value] : floats_) root["floats"][key] = ShortestDecimal(value);
    for (const auto& [key, value] : texts_) root["texts"][key] = value;
    // Invalid UTF-8 is written as the replacement character; the default handler would throw and
    // no setting would be saved.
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
        // Cleared only on success, so after a failure the next SaveIfChanged tries again.
        changed_ = false;
        DataFolder::Saved();
        // Shown like the warning it answers.
        if (failing_) Warn("Settings saved to " + file_.string() + " again");
    } else if (!failing_) {
        // Once per run of failures, shown even with --quiet: progress is at stake.
        Warn("Settings couldn't be saved to " + file_.string() + ": " + error +
             "; the game goes on and tries again at every save");
    }
    // Set after the warnings, which compare this result with the previous one: fail, fail, success
    // gives one warning and then one "again" message.
    failing_ = !ok;
    Trace::Emit("settings", {{"flush", TraceBool(true)}, {"ok", TraceBool(ok)}});
    return ok;
}

// Returns true for the first call made while saving fails and false after that, since a save that
// works does not clear failureNoticed_.
bool SettingsStore::NoticeSaveFailure() {
    if (!failing_ || failureNoticed_) return false;
    failureNoticed_ = true;
    return true;
}

void SettingsStore::SaveIfChanged() {
    if (changed_) Save();
}

void SettingsStore::OnSceneUnloading() { SaveIfChanged(); }

}  // namespace eng
