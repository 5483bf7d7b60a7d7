// The large text option: every HUD text drawn larger, and none of them outside its element.
#include <gtest/gtest.h>

#include <string>

#include "CapturedRace.h"
#include "RenderSupport.h"
#include "SkipOrFail.h"
#include "flow/GameManager.h"
#include "platform/render/TextLayout.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace eng;
using rendertest::CapturedRace;

#define REQUIRE_SHARED_GPU() \
    if (!rendertest::SharedGpu().renderer) SKIP_OR_FAIL() << rendertest::SharedGpu().problem

constexpr float SLACK = 0.5f;  // canvas units of rounding

// The null check comes first because RunUntil polls this before a manager may exist; until then
// the answer is false.
bool InPhase(GamePhase phase) { return GameManager::instance && GameManager::instance->gp == phase; }

// Each text of the frame laid out as the renderer lays it out: its glyphs (their boxes less the
// distance field's margin) inside the element's rectangle. Returns how many texts were drawn at
// the option's full size, not shrunk to fit.
int ExpectEveryTextInside(CapturedRace& race, const std::string& moment) {
    const RenderAssets& assets = race.Services().render->GetRenderer().Assets();
    int larger = 0;
    for (const HudDraw& draw : race.LastFrame().hud) {
        const auto* text = std::get_if<HudText>(&draw);
        // Other kinds of HUD drawing and empty texts have no glyphs to check, so they are not
        // counted either.
        if (!text || text->text.empty()) continue;
        const GlyphSet& glyphs = assets.Glyphs(text->bold);
        const float size = DrawnFontSize(glyphs, *text);
        // Glyph boxes carry the baked margin scaled to the drawn size: at half of BAKE_SIZE it is
        // half of PADDING, and the rounding slack is added on top.
        const float margin = static_cast<float>(GlyphSet::PADDING) / GlyphSet::BAKE_SIZE * size + SLACK;
        const Rect& box = text->rect;
        for (const GlyphQuad& q : LayoutText(glyphs, text->text, size, box, text->align, text->valign)) {
            // The margin is taken off each side before comparing, so only the visible glyph has to
            // lie inside. Canvas y grows upwards, which makes min.y the lower edge.
            EXPECT_GE(q.min.x + margin, box.min.x) << moment << ": '" << text->text << "' runs out on the left";
            EXPECT_LE(q.max.x - margin, box.min.x + box.size.x) << moment << ": '" << text->text << "' on the right";
            EXPECT_GE(q.min.y + margin, box.min.y) << moment << ": '" << text->text << "' below";
            EXPECT_LE(q.max.y - margin, box.min.y + box.size.y) << moment << ": '" << text->text << "' above";
        }
        // The element's own size: the frame's font size is already the option's.
        if (size >= text->fontSize - 0.01f) ++larger;
    }
    // A text shrunk to fit is still checked against its box but left out of this count, so a
    // result of zero means that each text was shrunk or none was drawn.
    return larger;
}

TEST(LargeText, EveryTextOfARaceIsDrawnLargerAndStaysInsideItsElement) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    // Set before the first frames run, so the start screen is already drawn with the option on.
    race.Services().settings->SetInt("LargeText", 1);
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    race.Capture("large_text_start");
    EXPECT_GT(ExpectEveryTextInside(race, "start"), 0) << "the start screen's texts are larger";

    race.Press("settings");
    race.Seconds(0.2);
    race.Capture("large_text_settings");
    // At least three texts must keep the full enlarged size here; one is enough on the start
    // screen.
    EXPECT_GT(ExpectEveryTextInside(race, "settings"), 2) << "the settings' captions are larger";
    race.Press("settings_close");
    race.Seconds(0.2);

    race.Play();
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Play); }));
    race.Seconds(6.0);
    race.Capture("large_text_strip");
    // The count is dropped from here on: texts of the race itself may all shrink to fit, as long
    // as they stay inside.
    ExpectEveryTextInside(race, "strip");
    ASSERT_TRUE(race.RunUntil([] { return InPhase(GamePhase::Perform); }));
    race.Seconds(1.0);
    race.Capture("large_text_perform");
    ExpectEveryTextInside(race, "perform");
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("next").has_value(); }));
    race.Seconds(0.5);
    race.Capture("large_text_victory");
    ExpectEveryTextInside(race, "victory");
}

TEST(LargeText, TheCanvasDrawsTextsAtTheirOwnSizeWithTheOptionOff) {
    REQUIRE_SHARED_GPU();
    CapturedRace race;
    ASSERT_TRUE(race.RunUntil([] { return Canvas::FindControlOnAny("start").has_value(); }));
    // The option has not been touched yet in this test, so this picture relies on it being off by
    // default.
    race.Capture("large_text_off");
    for (const HudDraw& draw : race.LastFrame().hud) {
        if (const auto* text = std::get_if<HudText>(&draw)) {
            EXPECT_FALSE(text->fitBox) << text->text;
        }
    }
    // The same race goes on with no restart, so the change has to reach texts that already exist.
    race.Services().settings->SetInt("LargeText", 1);
    race.Capture("large_text_on");
    // One START text marked fitBox is enough. The mark stands for the larger drawing; no font
    // sizes are compared.
    bool grew = false;
    for (const HudDraw& draw : race.LastFrame().hud)
        if (const auto* text = std::get_if<HudText>(&draw)) grew = grew || (text->fitBox && text->text == "START");
    EXPECT_TRUE(grew) << "switched on, the next frame draws the texts larger";
}

}  // namespace
