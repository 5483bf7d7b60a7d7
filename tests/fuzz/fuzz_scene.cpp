// Scene file text → the play scene's content, through the load every build of the play scene
// runs (read, check, keep). The first byte picks the file the rest of the input replaces (place,
// strip, cars or stunts; the others stay as shipped). Content that loads must build in bounded
// work with finite places; content that does not must be refused naming its file.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "data/GameDataError.h"
#include "platform/core/Log.h"
#include "platform/store/Resources.h"
#include "scenes/content/PlaySceneContent.h"

namespace {

using scenes::content::PlaySceneContent;

const char* const FILES[] = {"place", "strip", "cars", "stunts"};

struct World {
    FuzzFolder folder;
    std::string shipped[4];

    World() {
        eng::LogSink::SetQuiet(true);
        std::filesystem::create_directories(folder.Path() / "scenes");
        for (size_t i = 0; i < 4; ++i) {
            shipped[i] = folder.Read(std::filesystem::path(SHIFTLINE_SOURCE_ASSETS) / "scenes" / Name(i));
            folder.Write("scenes/" + Name(i), shipped[i]);
        }
        eng::Resources::SetFolder(folder.Path());
    }
    static std::string Name(size_t file) { return std::string(FILES[file]) + ".json"; }
};

bool Finite(const eng::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What the builders loop over, and the paths the car rides.
void RequireBuildable(const PlaySceneContent& content) {
    const auto& strip = content.strip;
    for (int gears = 1; gears <= 6; ++gears) {
        FUZZ_REQUIRE(strip.Length(gears) / (strip.paint.dash + strip.paint.gap) <= 2000.0f,
                     "the lane divider is bounded");
        FUZZ_REQUIRE(strip.ToEnd(gears) / strip.boards.spacing <= 2000.0f, "the distance boards are bounded");
    }
    FUZZ_REQUIRE(2.0f * strip.laneWidth / strip.startLine.square <= 2000.0f, "the start line is bounded");
    const auto& stunts = content.stunts;
    FUZZ_REQUIRE(stunts.tracks.size() == 3, "three tracks for the three jump paths");
    FUZZ_REQUIRE((stunts.coinsTo - stunts.coinsFrom) / stunts.coinStep <= 2000.0f, "the coins are bounded");
    for (const auto& track : stunts.tracks) {
        const std::vector<eng::Vec3> surface = track.Surface(stunts.ramp);
        FUZZ_REQUIRE(surface.size() >= 2 && surface.size() <= 200, "a track has 2 to 200 anchors");
        FUZZ_REQUIRE(static_cast<size_t>(track.landing) + 1 < surface.size(), "a landing has an anchor after it");
        for (size_t i = 0; i < surface.size(); ++i) {
            FUZZ_REQUIRE(Finite(surface[i]), "anchors are finite");
            FUZZ_REQUIRE(i == 0 || glm::length(surface[i] - surface[i - 1]) >= 0.5f, "anchors stand apart");
        }
    }
    for (const auto& look : content.cars.looks)
        FUZZ_REQUIRE(look.wheels.places.size() == 4, "every car has four wheels");
    FUZZ_REQUIRE(!content.places.places.empty(), "a race has a place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    if (size == 0) return 0;
    const size_t file = data[0] % 4;
    world.folder.Write("scenes/" + World::Name(file), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    try {
        RequireBuildable(*PlaySceneContent::Load(true));
    } catch (const GameDataError& error) {
        FUZZ_REQUIRE(std::string(error.what()).find(World::Name(file)) != std::string::npos,
                     "the message names the file");
    }
    world.folder.Write("scenes/" + World::Name(file), world.shipped[file]);
    return 0;
}
