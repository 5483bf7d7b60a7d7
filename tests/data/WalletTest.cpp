/*
 * Checks the wallet in DataCenter against the settings store beneath it: money and items are added
 * or spent, written as JSON under the key data_center and read back. That text holds two parallel
 * lists, keys and values, where a key and its amount share an index. Most cases run on the
 * WalletTest fixture, whose world lasts for one test, so text stored by one step is what a later
 * Load() finds. Text that does not read as a wallet must leave an empty wallet in memory and be
 * kept under a key of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/DataCenter.h"
#include "data/DataTestWorld.h"
#include "data/TransformDictionary.h"

namespace {

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();

struct WalletTest : testing::Test {
    WalletTest() { world.WriteGameData(SMALL_TABLE); }

    // A wallet as the play scene gets it: saved text (if any), then Load().
    DataCenter LoadedWith(const std::string& saved) {
        // Empty text means "write nothing", not "store an empty wallet". LoadedWith("") therefore
        // loads whatever an earlier step of the same test saved, and starts without money when
        // nothing was.
        if (!saved.empty()) world.Store().SetString("data_center", saved);
        DataCenter dc;
        dc.Load();
        return dc;
    }

    DataTestWorld world;
};

}  // namespace

TEST_F(WalletTest, FirstRunHasNoMoneyAndTheFirstRewardIsStoredExactly) {
    DataCenter dc = LoadedWith("");
    EXPECT_EQ(dc.GetMoney(), 0);
    dc.AddMoney(100);
    EXPECT_TRUE(dc.Save());
    EXPECT_EQ(world.Store().GetString("data_center"), R"({"keys":["Money"],"values":[100]})");
    // The text is compared on both sides of Restart(), then loaded into a new DataCenter, so the
    // 100 cannot come from the object that earned it.
    world.Restart();
    EXPECT_EQ(world.Store().GetString("data_center"), R"({"keys":["Money"],"values":[100]})");
    EXPECT_EQ(LoadedWith("").GetMoney(), 100);
}

TEST_F(WalletTest, SavedKeysKeepTheirOrder) {
    DataCenter dc = LoadedWith(R"({"keys":["Money","Gem"],"values":[5,2]})");
    EXPECT_EQ(dc.GetMoney(), 5);
    EXPECT_EQ(dc.GetItemAmount("Gem"), 2);
    dc.Save();
    EXPECT_EQ(world.Store().GetString("data_center"), R"({"keys":["Money","Gem"],"values":[5,2]})");

    // Loads the wallet saved just above, with 5 money and 2 gems. Adding 1 gem and 3 money gives 3
    // and 8, and changing Gem first must not move it ahead of Money.
    DataCenter fresh = LoadedWith("");
    fresh.AddItem("Gem", 1);
    fresh.AddMoney(3);
    EXPECT_EQ(TransformDictionary(fresh.items).ToJson(), R"({"keys":["Money","Gem"],"values":[8,3]})");
}

TEST_F(WalletTest, AnEmptyWalletIsSavedWithEmptyLists) {
    DataCenter dc;
    dc.Save();
    EXPECT_EQ(world.Store().GetString("data_center"), R"({"keys":[],"values":[]})");
}

TEST_F(WalletTest, LoadReplacesTheWalletOnlyWhenOneIsSaved) {
    DataCenter dc = LoadedWith("");
    // These 7 are never saved, so the store has no wallet yet. Load() must then leave the amounts
    // in memory alone, while the later Load() finds a saved 2 and drops the 7.
    dc.AddMoney(7);
    dc.Load();
    EXPECT_EQ(dc.GetMoney(), 7);
    world.Store().SetString("data_center", R"({"keys":["Money"],"values":[2]})");
    dc.Load();
    EXPECT_EQ(dc.GetMoney(), 2);
}

TEST_F(WalletTest, UseItemSpendsOnlyWhatIsHeld) {
    // Each row is held, amount, spent, left. Spending 10 of 5 is refused and leaves 5, not 0 or
    // -5; spending exactly what is held succeeds and leaves 0.
    const std::tuple<int, int, bool, int> cases[] = {{5, 10, false, 5}, {10, 10, true, 0}, {12, 10, true, 2}};
    for (const auto& [held, amount, spent, left] : cases) {
        DataCenter dc;
        dc.AddMoney(held);
        EXPECT_EQ(dc.HasEnoughMoney(amount), spent) << held;
        EXPECT_EQ(dc.UseItem("Money", amount), spent) << held;
        EXPECT_EQ(dc.GetMoney(), left) << held;
    }
    DataCenter dc;
    dc.AddMoney(3);
    dc.UseMoney(5);
    EXPECT_EQ(dc.GetMoney(), 3);
}

TEST_F(WalletTest, AKeyNeverAddedHoldsNothingUntilAdded) {
    DataCenter dc;
    EXPECT_EQ(dc.GetItemAmount("Gem"), 0);
    EXPECT_FALSE(dc.HasEnoughItems("Gem", 1));
    // Asking for zero of an unknown key succeeds, since the missing key counts as 0 held.
    EXPECT_TRUE(dc.HasEnoughItems("Gem", 0));
    dc.AddItem("Gem", 4);
    EXPECT_EQ(dc.GetItemAmount("Gem"), 4);
    // Adding a negative amount is not checked against the balance as spending is, so money may go
    // below zero.
    dc.AddMoney(-30);
    EXPECT_EQ(dc.GetMoney(), -30);
}

TEST_F(WalletTest, AmountsStopAtThe32BitLimits) {
    DataCenter dc;
    // The plain sum would be 50 past MAX, so the amount stays at MAX instead of wrapping to a
    // negative number. Debt does the same downwards: MIN + 1 - 2 would be one below MIN. Spending
    // -1 amounts to adding 1, which must stop at MAX as well.
    dc.AddMoney(MAX - 50);
    dc.AddMoney(100);
    EXPECT_EQ(dc.GetMoney(), MAX);
    dc.AddItem("Debt", MIN + 1);
    dc.AddItem("Debt", -2);
    EXPECT_EQ(dc.GetItemAmount("Debt"), MIN);
    EXPECT_TRUE(dc.UseItem("Money", -1));
    EXPECT_EQ(dc.GetMoney(), MAX);
}

TEST_F(WalletTest, ASaveThatCannotReachTheDiskSaysSo) {
    // An ordinary file stands at the path given to the store, so nothing can be stored beneath it
    // and Save() has to return false.
    world.folder.Write("data-as-file", "");
    eng::Engine engine;
    engine.EmplaceService<eng::SettingsStore>(world.folder.Path() / "data-as-file");
    DataCenter dc;
    dc.AddMoney(1);
    EXPECT_FALSE(dc.Save());
}

// A saved wallet text that does not read as a wallet, named for what is wrong with it.
struct UnreadableWallet {
    const char* name;
    const char* text;
};

struct UnreadableWalletTest : WalletTest, testing::WithParamInterface<UnreadableWallet> {};

TEST_P(UnreadableWalletTest, IsKeptAsideAndTheWalletStartsEmpty) {
    // An unrelated setting, read again after the restart to show that setting the wallet aside
    // does not cost the player other saved values.
    world.Store().SetInt("Level", 4);
    DataCenter dc;
    // Money held before the load must go too: an unreadable save gives 0, not the 9 in memory.
    // Contrast this with a missing save, which keeps what is held.
    dc.AddMoney(9);
    world.Store().SetString("data_center", GetParam().text);
    dc.Load();
    EXPECT_EQ(dc.GetMoney(), 0);
    EXPECT_EQ(dc.items.Count(), 0u);
    EXPECT_TRUE(world.Logged("Saved wallet unreadable"));
    EXPECT_TRUE(world.Logged("data_center_unreadable"));
    ASSERT_TRUE(dc.gd);

    world.Restart();
    EXPECT_EQ(world.Store().GetString("data_center_unreadable"), GetParam().text);
    EXPECT_EQ(world.Store().GetInt("Level"), 4);
}

// Each text breaks one rule of the format. For example, 3000000000 is a valid JSON number but
// exceeds the 32-bit maximum of 2147483647. The last argument turns the name field into the test's
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Data, UnreadableWalletTest,
    testing::Values(UnreadableWallet{"NotJson", "Money=5"},
                    UnreadableWallet{"FewerValues", R"({"keys":["Money"],"values":[]})"},
                    UnreadableWallet{"KeyTwice", R"({"keys":["Money","Money"],"values":[1,2]})"},
                    UnreadableWallet{"NoValues", R"({"keys":["Money"]})"},
                    UnreadableWallet{"TextValue", R"({"keys":["Money"],"values":["5"]})"},
                    UnreadableWallet{"ValueBeyond32Bits", R"({"keys":["Money"],"values":[3000000000]})"},
                    UnreadableWallet{"NotAnObject", "[]"}),
    [](const testing::TestParamInfo<UnreadableWallet>& info) { return std::string(info.param.name); });

namespace {

// Each start that finds an unreadable wallet keeps it beside the ones kept before; the
// eleventh still reaches the log, word for word.
TEST_F(WalletTest, EveryUnreadableWalletIsKeptBesideTheOnesKeptBefore) {
    // The first text gets the bare key and later ones a number from _2 to _10, which makes ten
    // kept. The eleventh gets no key, so its text must appear in the log.
    for (int start = 1; start <= 11; ++start) {
        const std::string broken = "broken wallet " + std::to_string(start);
        EXPECT_EQ(LoadedWith(broken).GetMoney(), 0);
        world.Restart();
    }
    EXPECT_EQ(world.Store().GetString("data_center_unreadable"), "broken wallet 1");
    EXPECT_EQ(world.Store().GetString("data_center_unreadable_2"), "broken wallet 2");
    EXPECT_EQ(world.Store().GetString("data_center_unreadable_10"), "broken wallet 10");
    EXPECT_FALSE(world.Store().HasKey("data_center_unreadable_11"));
    EXPECT_TRUE(world.Logged("not kept, since 10 unreadable wallets are kept already; it read: broken wallet 11"));
}

// Far more keys than the game uses: loads and saves keep every key, its amount and its order.
// (Each key loaded used to be looked up in the whole list: 300,000 keys took longer than the
// suite waits for a test.)
TEST_F(WalletTest, AWalletOfManyKeysLoadsAndSavesWhole) {
    constexpr int KEYS = 300000;
    TransformDictionary saved;
    for (int i = 0; i < KEYS; ++i) {
        // 7919 shares no factor with 300000, so the products modulo KEYS give every number once,
        // in scattered order. The 64-bit factor is needed because 299999 * 7919 is over 2.3
        // billion, past the range of int.
        saved.keys.push_back("item" + std::to_string((i * int64_t{7919}) % KEYS));
        saved.values.push_back(i);
    }
    // Renames the key in the middle and leaves its value, so Money holds 150000 and the number of
    // keys stays the same.
    saved.keys[KEYS / 2] = "Money";
    DataCenter dc = LoadedWith(saved.ToJson());
    EXPECT_EQ(dc.items.Count(), static_cast<size_t>(KEYS));
    EXPECT_EQ(dc.GetMoney(), KEYS / 2);
    EXPECT_EQ(dc.GetItemAmount("item7919"), 1);
    dc.AddMoney(1);
    dc.AddItem("new item", 5);
    ASSERT_TRUE(dc.Save());
    const TransformDictionary again = TransformDictionary::FromJson(world.Store().GetString("data_center"), "test");
    ASSERT_EQ(again.keys.size(), static_cast<size_t>(KEYS) + 1);
    // All but the last key must match the original list in order; the last is the item added after
    // loading. Money keeps its place in the middle and now holds 150001.
    EXPECT_EQ(std::vector<std::string>(again.keys.begin(), again.keys.end() - 1), saved.keys);
    EXPECT_EQ(again.keys.back(), "new item");
    EXPECT_EQ(again.values[KEYS / 2], KEYS / 2 + 1);
}

TEST(ItemDictionary, ListsKeepTheirOrderAndARepeatedKeyItsFirstAmount) {
    const ItemDictionary items = ItemDictionary::Of({{"b", 1}, {"a", 2}, {"b", 3}, {"c", 4}});
    std::vector<ItemDictionary::Entry> entries(items.begin(), items.end());
    EXPECT_EQ(entries, (std::vector<ItemDictionary::Entry>{{"b", 1}, {"a", 2}, {"c", 4}}));
    EXPECT_EQ(*items.Find("c"), 4);
    EXPECT_EQ(items.Find("d"), nullptr);
}

}  // namespace
