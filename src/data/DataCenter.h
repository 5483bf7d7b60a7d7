#pragma once
#include <optional>
#include <string>

#include "data/GameData.h"
#include "data/ItemDictionary.h"
#include "platform/core/ConstantInit.h"

namespace eng {
class SettingsStore;
}

// The wallet of counted items (money under "Money") and the loaded configuration table.
// The game has one, G::dc. The wallet is kept in the settings store (reached through
// eng::SettingsStore::Current()) under "data_center".
class DataCenter {
public:
    // The wallet's keys: the item key of money and the settings key the wallet is saved under.
    static constexpr const char* MONEY = "Money";
    static constexpr const char* DATA_CENTER = "data_center";

    // The configuration table; none until the first Load().
    std::optional<GameData> gd;
    ItemDictionary items;

    SHIFTLINE_CONSTEXPR_VECTOR DataCenter() = default;

    int GetItemAmount(const std::string& itemKey) const;
    bool HasEnoughItems(const std::string& itemKey, int targetAmount) const;
    // False, and no change, when less than `amount` is held.
    bool UseItem(const std::string& itemKey, int amount);
    // Amounts stop at the 32-bit limits instead of wrapping round.
    void AddItem(const std::string& itemKey, int amount);
    // The speed bands of gear `gear` in the loaded table (GameData::GearBands); null before
    // the first Load().
    const CarRankData* GearBands(int gear) const { return gd ? gd->GearBands(gear) : nullptr; }
    bool HasEnoughMoney(int amount) const;
    int GetMoney() const;
    void AddMoney(int amount);
    void UseMoney(int amount);

    // Writes the wallet under "data_center" and flushes the settings store; false when the
    // flush failed (the store has logged why).
    bool Save();
    // The configuration table "game_data", read, indexed (GameData::Init) and checked
    // (GameData::Validate); throws GameDataError on a table no race can run on.
    static GameData ReadTable();
    // Reads "game_data" and the saved wallet. Bad game data throws GameDataError and changes
    // nothing. A saved wallet that cannot be read is kept under "data_center_unreadable" (or
    // "data_center_unreadable_2" … "_10" beside wallets kept earlier) with a log line, and the
    // wallet starts empty.
    void Load();
    // The money of the wallet saved in `store` without loading it: 0 when there is none or it
    // cannot be read.
    static int SavedMoney(const eng::SettingsStore& store);

private:
    void LoadWallet();
};
