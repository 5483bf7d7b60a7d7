// The saved wallet text ("data_center" in the settings) → the wallet's items, through
// DataCenter::Load. A text that reads must save back to the same items; one that does not
// must be kept, word for word, where nothing overwrites it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "data/DataCenter.h"
#include "flow/G.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

constexpr const char* UNREADABLE = "data_center_unreadable";

struct World {
    FuzzFolder folder;
    eng::Engine engine;
    eng::SettingsStore* store;

    World() : store(&engine.EmplaceService<eng::SettingsStore>(folder.Path())) { eng::LogSink::SetQuiet(true); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    world.store->DeleteKey(UNREADABLE);
    world.store->SetString(G::DATA_CENTER, text);
    DataCenter wallet;
    wallet.Load();
    if (world.store->HasKey(UNREADABLE)) {
        FUZZ_REQUIRE(world.store->GetString(UNREADABLE) == text, "an unreadable wallet is kept as it was");
        FUZZ_REQUIRE(!world.store->HasKey(G::DATA_CENTER), "an unreadable wallet is not read again");
        FUZZ_REQUIRE(wallet.items.Count() == 0, "an unreadable wallet starts empty");
        return 0;
    }
    FUZZ_REQUIRE(world.store->GetString(G::DATA_CENTER) == text, "a readable wallet stays saved");
    const ItemDictionary read = wallet.items;
    wallet.Save();
    DataCenter reloaded;
    reloaded.Load();
    FUZZ_REQUIRE(read == reloaded.items, "a wallet saved again reads back the same");
    return 0;
}
