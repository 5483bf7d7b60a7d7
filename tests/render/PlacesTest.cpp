#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CapturedRace.h"
#include "PictureRegions.h"
#include "RenderSupport.h"

// The places the levels are raced in, each seen mid-strip behind a perfect player: every place
// has a sky and a ground of its own, and the day keeps its blue sky over green grass.
namespace {

using namespace rendertest;

constexpr double MID_STRIP_SECONDS = 9.2;
constexpr float LEAST_APART = 0.1f;  // largest channel difference between two places' means

struct PlaceShot {
    const char* place;
    int level;  // the first level raced there
};
constexpr PlaceShot PLACES[] = {{"day", 1}, {"dusk", 5}, {"night", 9}};

struct Seen {
    std::string place;
    eng::Vec4 sky;
    eng::Vec4 ground;
};

// Above the car and below the progress bar; the grass left of the road, clear of the gauges.
Region SkyOf(const eng::PixelImage& picture) { return Region::Rows(picture, 0.2f, 0.4f); }
Region GroundOf(const eng::PixelImage& picture) {
    return {0, static_cast<int>(picture.height * 0.75f), picture.width / 5, static_cast<int>(picture.height * 0.95f)};
}

float Apart(eng::Vec4 a, eng::Vec4 b) {
    const eng::Vec4 d = glm::abs(a - b);
    return std::max({d.x, d.y, d.z});
}

TEST(Places, EachPlaceChangesTheSkyAndTheGround) {
    // The shared window keeps the GL driver loaded while each race opens and closes its own.
    if (!SharedGpu().renderer) SKIP_OR_FAIL() << SharedGpu().problem;
    std::vector<Seen> seen;
    for (const PlaceShot& shot : PLACES) {
        CapturedRace race(540, 960, shot.level);
        race.Play();
        race.Seconds(MID_STRIP_SECONDS);
        const eng::PixelImage picture = race.Capture(std::string("place_") + shot.place);
        ASSERT_FALSE(picture.Empty());
        seen.push_back({shot.place, MeanOf(picture, SkyOf(picture)), MeanOf(picture, GroundOf(picture))});
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            EXPECT_GE(Apart(seen[i].sky, seen[j].sky), LEAST_APART) << seen[i].place << " and " << seen[j].place;
            EXPECT_GE(Apart(seen[i].ground, seen[j].ground), LEAST_APART) << seen[i].place << " and " << seen[j].place;
        }
    const Seen& day = seen.front();
    EXPECT_GT(day.sky.z, day.sky.x) << "a blue sky by day";
    EXPECT_GT(day.ground.y, day.ground.x) << "green grass by day";
    const Seen& night = seen.back();
    EXPECT_LT(night.sky.x + night.sky.y + night.sky.z, day.sky.x + day.sky.y + day.sky.z) << "a dark sky at night";
}

}  // namespace
