/*
 * Holds counted items in one dictionary, with money as just another key, and moves that wallet
 * between memory and the settings store as JSON text. Load takes the configuration table first and
 * the wallet second, so a throw from the table leaves both as they were. Changes to the items stay
 * in memory until Save is called.
 */
#include "data/DataCenter.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/TransformDictionary.h"
#include "platform/core/Log.h"
#include "platform/store/RecordError.h"
#include "platform/store/Resources.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr const char* GAME_DATA = "game_data";
constexpr const char* DATA_CENTER_UNREADABLE = "data_center_unreadable";

// Callers add or subtract in 64 bits first: 2147483647 held plus 1 arrives here as 2147483648 and
// comes back as 2147483647.
int Saturated(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int DataCenter::GetItemAmount(const std::string& itemKey) const {
    // An item that was never added has no entry and counts as 0.
    const int* held = items.Find(itemKey);
    return held ? *held : 0;
}

bool DataCenter::HasEnoughItems(const std::string& itemKey, int targetAmount) const {
    return GetItemAmount(itemKey) >= targetAmount;
}

bool DataCenter::UseItem(const std::string& itemKey, int amount) {
    const int held = GetItemAmount(itemKey);
    if (held < amount) return false;
    items.Set(itemKey, Saturated(static_cast<int64_t>(held) - amount));
    return true;
}

void DataCenter::AddItem(const std::string& itemKey, int amount) {
    items.Set(itemKey, Saturated(static_cast<int64_t>(GetItemAmount(itemKey)) + amount));
}

bool DataCenter::HasEnoughMoney(int amount) const { return HasEnoughItems(MONEY, amount); }

int DataCenter::GetMoney() const { return GetItemAmount(MONEY); }

void DataCenter::AddMoney(int amount) { AddItem(MONEY, amount); }

// With too little money nothing is taken and the caller is not told; HasEnoughMoney answers that
// beforehand.
void DataCenter::UseMoney(int amount) { UseItem(MONEY, amount); }

bool DataCenter::Save() {
    eng::SettingsStore& store = eng::SettingsStore::Current();
    store.SetString(DATA_CENTER, TransformDictionary(items).ToJson());
    return store.Save();
}

namespace {
// The table last read with the file and text it was read from: a play scene built again (a
// retry, the next level) finds the same text and takes a copy of the table made from it.
struct KeptTable {
    std::string file;
    std::string text;
    GameData table;
};
}  // namespace

GameData DataCenter::ReadTable() {
    static std::optional<KeptTable> kept;
    eng::ResourceText resource = DataManager::Load(GAME_DATA);
    // The whole text is compared, not just the file name, so a changed table is parsed again.
    if (kept && kept->file == resource.file && kept->text == resource.text) return kept->table;
    GameData table = DataManager::GetInstance().ReadObject<GameData>(resource);
    table.Init();
    table.Validate(eng::Resources::FileFor(GAME_DATA).string());
    // Reached only once Validate has passed, so a table that throws is never kept. The table is
    // copied because it is still to be returned.
    kept = KeptTable{std::move(resource.file), std::move(resource.text), table};
    return table;
}

void DataCenter::Load() {
    gd = ReadTable();
    LoadWallet();
}

int DataCenter::SavedMoney(const eng::SettingsStore& store) {
    const std::string text = store.GetString(DATA_CENTER, "");
    if (text.empty()) return 0;
    try {
        const TransformDictionary wallet = TransformDictionary::FromJson(text, DATA_CENTER);
        for (size_t i = 0; i < wallet.keys.size(); ++i)
            if (wallet.keys[i] == MONEY) return wallet.values[i];
    } catch (const eng::RecordError&) {
        // Unreadable: the load will keep it aside and start empty.
    }
    return 0;
}

void DataCenter::LoadWallet() {
    eng::SettingsStore& store = eng::SettingsStore::Current();
    const std::string text = store.GetString(DATA_CENTER, "");
    // Nothing saved: items keeps what it holds.
    if (text.empty()) return;
    try {
        items = TransformDictionary::FromJson(text, std::string("setting \"") + DATA_CENTER + "\"").ToDictionary();
    } catch (const eng::RecordError& error) {
        // The text is the only copy of the player's money: keep it where nothing overwrites it,
        // beside any copy an earlier start kept.
        const std::optional<std::string> kept = store.KeepAside(DATA_CENTER_UNREADABLE, text);
        // Dropped only after the copy was tried, so the next load finds no wallet instead of the
        // same unreadable text.
        store.DeleteKey(DATA_CENTER);
        items = ItemDictionary();
        // When no place was free, the log line carries the full text, since the stored one has
        // just been deleted.
        const std::string where = kept ? "kept under \"" + *kept + "\""
                                       : "not kept, since " + std::to_string(eng::SettingsStore::MAX_KEPT_ASIDE) +
                                             " unreadable wallets are kept already; it read: " + text;
        eng::Log(std::string("Saved wallet unreadable (") + error.what() + "); " + where +
                 ", starting with an empty wallet");
    }
}
