#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "platform/store/AtomicFile.h"

namespace eng {

// Keys holding integers, floats or texts, kept in memory and saved as a whole to
// settings.json in the data folder: {"ints":{…},"floats":{…},"texts":{…}}.
// A key holds one type at a time; setting it with another type replaces it.
// Saved by Save(), before every scene load and when the store goes away (program end),
// the last two only when something changed. Every set and save emits a "settings" trace
// event: key and value with flush false on a set, flush true (and ok) on a save.
class SettingsStore : public EngineService {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    // Copies kept aside under one name at most (KeepAside).
    static constexpr int MAX_KEPT_ASIDE = 10;
    // Appended to the name of an entry of the file that could not be read, for the text it is
    // kept aside under: "ints.Audio_unreadable".
    static constexpr const char* UNREADABLE_SUFFIX = "_unreadable";

    // Reads `folder`/settings.json (see SettingsFile: only a regular file of at most 4 MiB).
    // A missing file gives an empty store. A file that cannot be read or is not a JSON object
    // is renamed to settings.json.bad-<UTC time> (never overwritten) with a log line, and the
    // store starts empty. Inside an object every key that reads is kept, and every entry that
    // does not (a wrongly typed value, a map that is not an object, an unknown entry) is kept
    // aside as its JSON text under "<map>.<key>_unreadable" ("<entry>_unreadable" for a
    // whole entry), with a log line. Temporary copies left beside the file by saves that a
    // crash cut short are removed first.
    explicit SettingsStore(std::filesystem::path folder, AtomicFile::RawWrite rawWrite = {});
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    ~SettingsStore() override;

    // The store of the running engine; a missing store is a set-up fault and stops the program.
    static SettingsStore& Current();

    bool HasKey(const std::string& key) const;
    // The stored value, or `defaultValue` when the key is absent or holds another type.
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // Every text key starting with `prefix`, with its text.
    std::map<std::string, std::string> TextsWithPrefix(const std::string& prefix) const;

    void SetInt(const std::string& key, int32_t value);
    // A value that is not finite cannot be written as JSON: it is refused with a log line.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Writes the whole store atomically. False when the file could not be replaced; the
    // previous file is then left as it was. The first failure after a good save (or after
    // the start) is a warning shown even with --quiet, and so is the word that a later good
    // save has saved them again.
    bool Save();
    // The last save failed (none has been tried: false).
    bool LastSaveFailed() const { return failing_; }
    // True once in the store's life: the first time it is asked while the last save failed,
    // so the game can tell the player once.
    bool NoticeSaveFailure();

    // Keeps `text` under the text key `base`, or "<base>_2" … "<base>_10" when that is taken,
    // never replacing what is there. A copy of the same text already kept is used again.
    // The name used, or nothing when all ten are taken by other texts.
    std::optional<std::string> KeepAside(const std::string& base, const std::string& text);

    const std::filesystem::path& File() const { return file_; }
    // The whole store as the file would hold it (a replay starts from it).
    std::string Text() const;

    void OnSceneUnloading() override;

private:
    void Load();
    bool Parse(const std::string& text, std::string& problem);
    void Salvage(const std::string& entry, const std::string& key, const std::string& text, const std::string& problem);
    std::optional<std::string> AsideName(const std::string& base, const std::string& text) const;
    void MoveAside(const std::string& problem);
    void Forget(const std::string& key);
    void Changed(const std::string& key, TraceValue value);
    void SaveIfChanged();

    std::filesystem::path file_;
    AtomicFile::RawWrite rawWrite_;
    std::map<std::string, int32_t> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> texts_;
    bool changed_ = false;
    bool failing_ = false;
    bool failureNoticed_ = false;
    // Set when an unreadable file could not be moved aside: it is then never overwritten.
    bool keepFile_ = false;
};

}  // namespace eng
