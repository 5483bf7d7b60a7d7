// settings.json text → the settings store. A file the store cannot read is moved aside
// byte for byte; one it reads saves a file that reads back and saves the same again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace {

std::vector<std::filesystem::path> MovedAside(const FuzzFolder& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("settings.json.bad-", 0) == 0) files.push_back(entry.path());
    return files;
}

// The file the store writes for what it read from `folder`.
std::string SavedText(const FuzzFolder& folder) {
    eng::SettingsStore store(folder.Path());
    FUZZ_REQUIRE(MovedAside(folder).empty(), "the store reads back the file it saved");
    FUZZ_REQUIRE(store.Save(), "the store saves in a writable folder");
    return folder.Read(store.File());
}

// The engine gives the store's log lines and trace events their clock.
struct World {
    FuzzFolder folder;
    eng::Engine engine;

    World() { eng::LogSink::SetQuiet(true); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    const FuzzFolder& folder = world.folder;
    const std::string text(reinterpret_cast<const char*>(data), size);
    folder.Clear();
    folder.Write(eng::SettingsStore::FILE_NAME, text);
    bool movedAside = false;
    {
        eng::SettingsStore store(folder.Path());
        const std::vector<std::filesystem::path> aside = MovedAside(folder);
        movedAside = !aside.empty();
        if (movedAside) {
            FUZZ_REQUIRE(aside.size() == 1 && folder.Read(aside.front()) == text, "a bad file is kept as it was");
            FUZZ_REQUIRE(!std::filesystem::exists(store.File()), "a bad file is not left to be read again");
        }
    }
    if (movedAside) return 0;
    const std::string first = SavedText(folder);
    FUZZ_REQUIRE(SavedText(folder) == first, "a saved store saves the same again");
    return 0;
}
