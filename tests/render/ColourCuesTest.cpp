// The colour cues seen as the three common kinds of colour-blindness see them: pictures of a
// race drawn through the real scenes, turned into what a protanope, a deuteranope and a
// tritanope see (Machado, Oliveira and Fernandes 2009, full severity), then read by regions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "flow/GameManager.h"
#include "hud/GearGradePanel.h"
#include "hud/PlayUI.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace eng;
using rendertest::CapturedRace;
using rendertest::Region;
using rendertest::RegionOf;

#define REQUIRE_SHARED_GPU() \
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem

using Matrix = std::array<std::array<float, 3>, 3>;
struct Vision {
    const char* name;
    Matrix m;
};
const Vision VISIONS[] = {
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}}},
};

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f; }

// A colour as the vision sees it, in sRGB 0..1.
Vec3 Seen(const Vision& vision, Vec4 colour) {
    const Vec3 linear(ToLinear(colour.x), ToLinear(colour.y), ToLinear(colour.z));
    Vec3 out;
    for (int row = 0; row < 3; ++row) {
        const auto& m = vision.m[static_cast<size_t>(row)];
        out[row] = ToSrgb(std::clamp(m[0] * linear.x + m[1] * linear.y + m[2] * linear.z, 0.0f, 1.0f));
    }
    return out;
}

float Luma(Vec3 c) { return 0.299f * c.x + 0.587f * c.y + 0.114f * c.z; }

// What a patch of pixels looks like to a vision: its darkest and lightest tenth and its mean.
struct Patch {
    float dark = 0.0f;   // 10th percentile of lightness
    float light = 0.0f;  // 90th
    Vec3 mean{0.0f};
};

Patch Read(const Vision& vision, const PixelImage& picture, const std::vector<Vec2>& pixels) {
    std::vector<float> lumas;
    Patch patch;
    for (const Vec2 p : pixels) {
        const Vec3 seen = Seen(vision, picture.At(static_cast<int>(p.x), static_cast<int>(p.y)));
        lumas.push_back(Luma(seen));
        patch.mean += seen;
    }
    if (lumas.empty()) return patch;
    patch.mean /= static_cast<float>(lumas.size());
    std::sort(lumas.begin(), lumas.end());
    patch.dark = lumas[lumas.size() / 10];
    patch.light = lumas[lumas.size() * 9 / 10];
    return patch;
}

// How far apart two patches look: their largest difference in lightness or mean colour.
float Apart(const Patch& a, const Patch& b) {
    const Vec3 d = glm::abs(a.mean - b.mean);
    return std::max({std::fabs(a.dark - b.dark), std::fabs(a.light - b.light), d.x, d.y, d.z});
}

// The pixels of a ring sector of the dial's picture (600 x 340, centre at (300, 44) from its
// bottom) in the picture of the screen.
std::vector<Vec2> DialSector(const Region& dial, float fromDegrees, float toDegrees, float inner, float outer) {
    std::vector<Vec2> pixels;
    const float sx = static_cast<float>(dial.x1 - dial.x0) / 600.0f;
    const float sy = static_cast<float>(dial.y1 - dial.y0) / 340.0f;
    for (float r = inner; r <= outer; r += 1.0f)
        for (float a = fromDegrees; a <= toDegrees; a += 0.5f) {
            const Vec2 design = Vec2(300.0f, 44.0f) + r * Vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
            pixels.emplace_back(static_cast<float>(dial.x0) + design.x * sx,
                                static_cast<float>(dial.y1) - design.y * sy);
        }
    return pixels;
}

std::vector<Vec2> Pixels(const Region& r) {
    std::vector<Vec2> pixels;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) pixels.emplace_back(static_cast<float>(x), static_cast<float>(y));
    return pixels;
}

bool InPhase(GamePhase phase) { return GameManager::instance && GameManager::instance->gp == phase; }

const GameObject& Named(const std::string& name) { return *Engine::Current().Find(name); }

// The shift window, the red zone and the rest of the dial's arc, the needle left out: each
// carries its own pattern, and no two look alike, to every vision.
TEST(ColourCues, TheDialsBandsStayApartForEveryKindOfColourBlindness) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    race.Services().settings->SetInt("ColourCues", 1);
    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Play); }));
    race.Seconds(3.0);
    race.Capture("colour_cues_race");
    const PixelImage dial = race.Redrawn([](FrameDesc& frame) {
        std::erase_if(frame.hud, [](const HudDraw& d) {
            const auto* quad = std::get_if<HudQuad>(&d);
            return quad && quad->picture == "gauge_needle";
        });
    });
    const Region box = RegionOf(Named("Dial"), dial);
    ASSERT_FALSE(box.Clipped(dial).Empty());
    const std::vector<Vec2> window = DialSector(box, 60.0f, 100.0f, 223.0f, 249.0f);
    const std::vector<Vec2> red = DialSector(box, 8.0f, 38.0f, 223.0f, 249.0f);
    const std::vector<Vec2> rest = DialSector(box, 125.0f, 170.0f, 225.0f, 247.0f);
    for (const Vision& vision : VISIONS) {
        const Patch w = Read(vision, dial, window), r = Read(vision, dial, red), n = Read(vision, dial, rest);
        EXPECT_LT(w.dark, 0.2f) << vision.name << ": the window's dark ticks";
        EXPECT_GT(r.light, 0.8f) << vision.name << ": the red zone's white hatching";
        EXPECT_LT(n.light - n.dark, 0.15f) << vision.name << ": the rest is plain";
        EXPECT_GT(Apart(w, r), 0.2f) << vision.name << ": window and red zone";
        EXPECT_GT(Apart(w, n), 0.2f) << vision.name << ": window and the rest";
        EXPECT_GT(Apart(r, n), 0.2f) << vision.name << ": red zone and the rest";
    }

    // The pins: the player's head holds a white star whose points reach past the dot of the
    // opponent's.
    const auto starRing = [&](const std::string& pin) {
        const Region rim = RegionOf(*Named(pin).Child(0), dial);
        const float s = static_cast<float>(rim.x1 - rim.x0) / 80.0f;
        const float head = static_cast<float>(rim.y1) - 62.0f * s;
        std::vector<Vec2> ring;
        for (float r = 16.0f; r <= 21.0f; r += 1.0f)
            for (float a = 0.0f; a < 360.0f; a += 2.0f)
                ring.emplace_back(static_cast<float>(rim.x0) + (40.0f + r * std::cos(glm::radians(a))) * s,
                                  head - r * std::sin(glm::radians(a)) * s);
        return ring;
    };
    for (const Vision& vision : VISIONS) {
        const Patch player = Read(vision, dial, starRing("Player"));
        const Patch opponent = Read(vision, dial, starRing("Opponent"));
        EXPECT_GT(player.light, 0.7f) << vision.name << ": the star's points";
        EXPECT_GT(Apart(player, opponent), 0.2f) << vision.name << ": the two pins";
    }
}

// The overheat warning: a sign, dark on amber, over the red glow, to every vision.
TEST(ColourCues, TheOverheatSignStandsOutOfTheGlowForEveryKindOfColourBlindness) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    race.Services().settings->SetInt("ColourCues", 1);
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    race.Play("hold");
    const GameObject& glow =
        GameManager::instance->playUI->gearGradePanel->GetComponent<GearGradePanel>()->redBg->Owner();
    ASSERT_TRUE(race.RunUntil([&] { return glow.ActiveInHierarchy(); }));
    const PixelImage warning = race.Capture("colour_cues_overheat");
    ASSERT_TRUE(Named("WarningSign").ActiveInHierarchy());
    const PixelImage without = race.Redrawn([](FrameDesc& frame) {
        std::erase_if(frame.hud, [](const HudDraw& d) {
            const auto* quad = std::get_if<HudQuad>(&d);
            return quad && quad->picture == "warning_sign";
        });
    });
    const Region sign = RegionOf(Named("WarningSign"), warning).Inset(0.15f);
    ASSERT_FALSE(sign.Clipped(warning).Empty());
    for (const Vision& vision : VISIONS) {
        const Patch drawn = Read(vision, warning, Pixels(sign));
        const Patch bare = Read(vision, without, Pixels(sign));
        EXPECT_LT(drawn.dark, 0.2f) << vision.name << ": the mark";
        EXPECT_GT(drawn.light, 0.6f) << vision.name << ": the amber";
        EXPECT_GT(Apart(drawn, bare), 0.2f) << vision.name << ": the sign against the glow alone";
    }
}

}  // namespace
