/*
 * Checks the HUD from its pictures up to the finished frame. The HudAssets tests share one set of
 * render assets and look at the atlas, at the vertices HudBatch makes from a list of quads and
 * texts, and at text layout, all without drawing. The tests under Hud draw whole lists through the
 * renderer and read pixels back. Positions are in canvas units, 1080 x 1920 with y upwards, while
 * the pictures read back are 540 x 960 with rows counted from the top.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderSupport.h"
#include "art/GameArt.h"
#include "platform/core/Log.h"
#include "platform/render/HudBatch.h"
#include "platform/render/TextLayout.h"

using namespace eng;
using rendertest::Luma;
using rendertest::Mean;

namespace {

// min is the lower left corner in canvas units; whatever is not set here keeps the default of
// HudQuad.
HudQuad Image(const char* picture, Vec2 min, Vec2 size) {
    HudQuad quad;
    quad.picture = picture;
    quad.rect = {min, size};
    return quad;
}

// The outline grows with the letters: at size 60 it is 4.8 units wide.
HudText Label(const std::string& text, Vec2 min, Vec2 size, float fontSize) {
    HudText label;
    label.text = text;
    label.rect = {min, size};
    label.fontSize = fontSize;
    label.bold = true;
    label.outlineColor = Vec4(0.05f, 0.07f, 0.15f, 1.0f);
    label.outlineWidth = fontSize * 0.08f;
    return label;
}

// A race HUD laid out roughly as the play scene will: top bar, gauge, gear gate, nitro.
std::vector<HudDraw> RaceHud() {
    // Later entries are drawn over earlier ones, so a pill comes before its label and a bar before
    // its fill.
    std::vector<HudDraw> hud;
    hud.push_back(Image("pill", Vec2(40, 1780), Vec2(330, 100)));
    hud.push_back(Image("coin", Vec2(30, 1770), Vec2(120, 120)));
    hud.push_back(Label("1.5K", Vec2(150, 1780), Vec2(200, 100), 64));
    hud.push_back(Image("pill", Vec2(700, 1780), Vec2(340, 100)));
    hud.push_back(Label("Level 12", Vec2(700, 1780), Vec2(340, 100), 60));
    HudQuad bar = Image("progress_bar", Vec2(140, 1660), Vec2(800, 48));
    hud.push_back(bar);
    HudQuad progress = Image("progress_fill", Vec2(140, 1660), Vec2(800, 48));
    // 0.55 of 800 units is 440, so the fill ends at x = 580; RaceHudDrawsOverTheScene samples on
    // both sides of that point.
    progress.fill = 0.55f;
    progress.fillMethod = HudFill::Horizontal;
    hud.push_back(progress);
    for (float x : {500.0f, 560.0f}) {
        hud.push_back(Image("marker_rim", Vec2(x, 1690), Vec2(80, 104)));
        hud.push_back(Image("marker_body", Vec2(x, 1690), Vec2(80, 104)));
        hud.push_back(Image("marker_dot", Vec2(x, 1690), Vec2(80, 104)));
    }
    hud.push_back(Image("finish_flag", Vec2(930, 1650), Vec2(96, 96)));
    hud.push_back(Image("popup_perfect", Vec2(180, 1200), Vec2(720, 240)));
    hud.push_back(Image("gauge_speed", Vec2(240, 520), Vec2(600, 340)));
    HudQuad needle = Image("gauge_needle", Vec2(508, 532), Vec2(64, 300));
    // The pivot is a share of the needle's own rect: 32 of 300 units up and half way across, which
    // is (540, 564) on the canvas. That is the dial's centre, 300 right of and 44 above the
    // gauge's corner, so both rects must move together. The negative angle leans the needle to the
    // right.
    needle.pivot = Vec2(0.5f, 32.0f / 300.0f);
    needle.rotation = -30.0f;
    hud.push_back(needle);
    hud.push_back(Label("142", Vec2(440, 560), Vec2(200, 90), 84));
    hud.push_back(Image("heat_frame", Vec2(290, 450), Vec2(500, 50)));
    HudQuad heat = Image("heat_fill", Vec2(298, 456), Vec2(484, 38));
    heat.fill = 0.7f;
    heat.fillMethod = HudFill::Horizontal;
    hud.push_back(heat);
    hud.push_back(Image("icon_heat", Vec2(220, 430), Vec2(90, 90)));
    hud.push_back(Image("gear_gate", Vec2(200, 60), Vec2(520, 370)));
    for (float x : {300.0f, 460.0f, 620.0f}) hud.push_back(Image("gear_groove", Vec2(x - 30, 100), Vec2(60, 290)));
    hud.push_back(Image("gear_groove", Vec2(270, 215), Vec2(380, 60)));
    for (float x : {300.0f, 460.0f, 620.0f}) {
        hud.push_back(Image("gear_slot", Vec2(x - 60, 300), Vec2(120, 120)));
        hud.push_back(Image("gear_slot", Vec2(x - 60, 70), Vec2(120, 120)));
    }
    hud.push_back(Image("gear_slot_active", Vec2(400, 300), Vec2(120, 120)));
    hud.push_back(Image("gear_knob", Vec2(390, 290), Vec2(140, 140)));
    hud.push_back(Label("3", Vec2(390, 300), Vec2(140, 140), 70));
    hud.push_back(Image("guide", Vec2(600, 160), Vec2(110, 110)));
    // The first two charges from the bottom are full and the other three empty. They stand 66
    // apart but are 70 high, so neighbours overlap by 4 units.
    for (int i = 0; i < 5; ++i)
        hud.push_back(Image(i < 2 ? "charge_full" : "charge_slot", Vec2(760, 80 + i * 66), Vec2(46, 70)));
    hud.push_back(Image("nitro_button", Vec2(820, 90), Vec2(230, 230)));
    HudQuad cooldown = Image("white", Vec2(820, 90), Vec2(230, 230));
    // Wholly clear, so the nitro button under it stays visible.
    cooldown.color = Vec4(0.0f, 0.0f, 0.0f, 0.0f);
    hud.push_back(cooldown);
    return hud;
}

class HudAssets : public ::testing::Test {
protected:
    // Builds the atlas once for the whole suite, because painting every picture and glyph for each
    // test would be slow. The tests share the result and must only read it; the raw pointer keeps
    // it until the program ends.
    static void SetUpTestSuite() {
        std::string error;
        assets = RenderAssets::Build(RenderAssets::DefaultFontPath(false), RenderAssets::DefaultFontPath(true),
                                     art::GameArt(), &error)
                     .release();
        ASSERT_NE(assets, nullptr) << error;
    }
    static RenderAssets* assets;
};
RenderAssets* HudAssets::assets = nullptr;

}  // namespace

TEST_F(HudAssets, EveryHudPictureIsInTheAtlas) {
    for (const char* name : {"white",         "panel",         "panel_light",      "pill",
                             "button_green",  "button_yellow", "button_blue",      "button_red",
                             "button_grey",   "button_round",  "banner_victory",   "banner_fail",
                             "gear_gate",     "gear_groove",   "gear_slot",        "gear_slot_active",
                             "gear_knob",     "guide",         "gauge_speed",      "gauge_needle",
                             "progress_bar",  "progress_fill", "marker_rim",       "marker_body",
                             "marker_dot",    "finish_flag",   "heat_frame",       "heat_fill",
                             "icon_heat",     "warning_red",   "charge_slot",      "charge_full",
                             "charge_fly",    "popup_perfect", "popup_good",       "popup_late",
                             "popup_stopped", "nitro_icon",    "nitro_icon_spent", "nitro_button",
                             "nitro_fx",      "coin",          "money_icon",       "traffic_housing",
                             "light_off",     "light_red",     "light_yellow",     "light_green",
                             "go_sign",       "icon_settings", "icon_close",       "icon_play",
                             "icon_retry",    "star",          "badge_x2",         "glow",
                             "shadow",        "button_purple", "switch_on",        "switch_off",
                             "icon_sound",    "icon_haptics",  "icon_ghost",       "stick_base",
                             "stick_knob"}) {
        const Picture* picture = assets->FindPicture(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(picture->size.x, 0.0f) << name;
        // A picture can have a size and still cover no width of the atlas, in which case it would
        // draw blank.
        EXPECT_LT(picture->uvMin.x, picture->uvMax.x) << name;
    }
    // The empty name yields the very same picture as "white", while an unknown name yields null,
    // so the two can be told apart.
    EXPECT_EQ(assets->FindPicture(""), assets->FindPicture("white"));
    EXPECT_EQ(assets->FindPicture("no_such_picture"), nullptr);
    std::string error;
    auto path = std::filesystem::path(SHIFTLINE_BINARY).parent_path() / "render_atlas.png";
    EXPECT_TRUE(WritePng(assets->Atlas(), path.string(), &error)) << error;  // for a look at every picture
}

// The renderer paints no picture of the game itself: it holds only what it is handed, and its
// own plain white for the empty name.
TEST(RenderAssetsArt, HoldsThePlainWhiteAndThePicturesItIsHanded) {
    std::string error;
    const std::string regular = RenderAssets::DefaultFontPath(false), bold = RenderAssets::DefaultFontPath(true);
    const auto bare = RenderAssets::Build(regular, bold, {}, &error);
    ASSERT_NE(bare, nullptr) << error;
    EXPECT_EQ(bare->PictureNames(), std::vector<std::string>{"white"});
    EXPECT_EQ(bare->FindPicture("coin"), nullptr);

    const auto square = [](const char* name, int side, Vec4 border) {
        // Captures by value, because the painter is called inside Build, after square has returned
        // and its parameters are gone.
        return [=](ArtBook& book) {
            Painter p(side, side);
            // The radius is 0.4 of the side, so a side of 40 gets a circle of radius 16 with 4
            // pixels left clear around it.
            p.Fill(Circle(Vec2(side * 0.5f), side * 0.4f), Vec4(1.0f));
            book.Add(name, p, border);
        };
    };
    const auto handed = RenderAssets::Build(
        regular, bold, {square("first", 40, Vec4(0.0f)), square("second", 64, Vec4(12.0f))}, &error);
    ASSERT_NE(handed, nullptr) << error;
    EXPECT_EQ(handed->PictureNames(), (std::vector<std::string>{"first", "second", "white"}));
    EXPECT_EQ(handed->FindPicture("first")->size, Vec2(40.0f));
    EXPECT_EQ(handed->FindPicture("second")->size, Vec2(64.0f));
    EXPECT_EQ(handed->FindPicture("second")->border, Vec4(12.0f));
}

TEST_F(HudAssets, PopupWordsAreOpaqueInTheMiddleAndClearAtTheEdges) {
    for (const char* name : {"popup_perfect", "popup_good", "popup_late", "popup_stopped"}) {
        const Picture* p = assets->FindPicture(name);
        const PixelImage& atlas = assets->Atlas();
        // Turns the picture's share of the atlas into pixels. The middle patch below is centred on
        // (360, 120), the centre of a 720 x 240 picture, and the corner patch takes its first 12 x
        // 12 pixels.
        int x = static_cast<int>(p->uvMin.x * atlas.width), y = static_cast<int>(p->uvMin.y * atlas.height);
        Vec4 middle = Mean(atlas, x + 300, y + 100, x + 420, y + 140);
        Vec4 corner = Mean(atlas, x, y, x + 12, y + 12);
        EXPECT_GT(middle.w, 0.8f) << name;
        EXPECT_LT(corner.w, 0.05f) << name;
    }
}

TEST_F(HudAssets, SlicedPictureMakesNinePatchesAndKeepsItsCorners) {
    HudBatch batch;
    batch.Build({Image("panel", Vec2(100, 100), Vec2(600, 300))}, *assets);
    const auto& v = batch.Vertices();
    // Three columns by three rows, each patch two triangles of three vertices, make 54. The first
    // two vertices are the lower left and lower right of the first patch.
    ASSERT_EQ(v.size(), 9u * 6u);
    const Picture& panel = *assets->FindPicture("panel");
    EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, panel.border.x) << "the left column keeps its width";
    // The corner's inner edge must also sample the picture at the border's share of its width; a
    // right position with a wrong uv would stretch or crop the corner.
    EXPECT_FLOAT_EQ(v[1].uv.x, panel.uvMin.x + (panel.uvMax.x - panel.uvMin.x) * panel.border.x / panel.size.x);
}

// A number too long for its pill: drawn as it is it runs past the rect's ends, fitted it is
// drawn smaller and stays inside.
TEST_F(HudAssets, AFittedLineStaysInsideItsRect) {
    // The unfitted pass proves that the number really is too long for the rect, which spans x =
    // 100 to 265; without it the fitted pass could succeed with a text that fits anyway.
    for (bool fit : {false, true}) {
        HudText text = Label("-2147483648", Vec2(100, 100), Vec2(165, 104), 60);
        text.fitWidth = fit;
        HudBatch batch;
        batch.Build({text}, *assets);
        // The bounds start the wrong way round, so the first vertex replaces both.
        float left = 1e9f, right = -1e9f;
        for (const auto& vertex : batch.Vertices()) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
        }
        // A glyph's quad reaches a little past its ink, for the edge of its distance field.
        const float margin = 4.0f;
        const bool inside = left >= 100.0f - margin && right <= 265.0f + margin;
        EXPECT_EQ(inside, fit) << (fit ? "fitted: " : "as it is: ") << left << " to " << right;
    }
}

TEST_F(HudAssets, EmptyOrHiddenElementsDrawNothing) {
    HudQuad unfilled = Image("white", Vec2(0), Vec2(100));
    unfilled.fillMethod = HudFill::Radial360;
    unfilled.fill = 0.0f;
    HudQuad transparent = Image("white", Vec2(0), Vec2(100));
    transparent.alpha = 0.0f;
    HudText blank = Label("", Vec2(0), Vec2(100), 40);
    // The capture has to start before Build, which logs the unknown name. The list compared below
    // must match in full, so the unfilled, the transparent and the blank element may not log
    // anything.
    LogSink::StartCapture();
    HudBatch batch;
    batch.Build(
        {unfilled, transparent, blank, Image("missing", Vec2(0), Vec2(10)), Image("missing", Vec2(0), Vec2(10))},
        *assets);
    EXPECT_TRUE(batch.Vertices().empty());
    EXPECT_EQ(LogSink::TakeCapture(), std::vector<std::string>{"renderer: no picture named \"missing\""})
        << "an unknown name is reported once";
}

TEST_F(HudAssets, RotationTurnsAboutThePivot) {
    // The pivot is the lower left corner, (100, 100), which therefore stays put. The lower right
    // corner lies 200 units to its right; a turn of 90 degrees anticlockwise makes that 200 units
    // up, at (100, 300).
    HudQuad quad = Image("coin", Vec2(100, 100), Vec2(200, 100));
    quad.pivot = Vec2(0.0f, 0.0f);
    quad.rotation = 90.0f;
    HudBatch batch;
    batch.Build({quad}, *assets);
    const auto& v = batch.Vertices();
    EXPECT_NEAR(v[0].position.x, 100.0f, 1e-3f);
    EXPECT_NEAR(v[0].position.y, 100.0f, 1e-3f);
    EXPECT_NEAR(v[1].position.x, 100.0f, 1e-3f) << "the bottom edge now points up";
    EXPECT_NEAR(v[1].position.y, 300.0f, 1e-3f);
}

TEST_F(HudAssets, TextAlignsInItsRectAndWrapsBetweenWords) {
    const GlyphSet& glyphs = assets->Glyphs(true);
    Rect rect{Vec2(0, 0), Vec2(1000, 200)};
    auto span = [&](TextAlign align) {
        auto quads = LayoutText(glyphs, "GO", 80, rect, align, TextVAlign::Middle);
        // The span runs from the left edge of the first glyph's quad to the right edge of the last
        // one's. Quads do not end exactly where the letters' advances do, hence the tolerances of
        // 15 and 20 units below.
        return std::pair(quads.front().min.x, quads.back().max.x);
    };
    auto [left, leftEnd] = span(TextAlign::Left);
    auto [center, centerEnd] = span(TextAlign::Center);
    auto [right, rightEnd] = span(TextAlign::Right);
    EXPECT_LT(left, 20.0f);
    EXPECT_NEAR((center + centerEnd) * 0.5f, 500.0f, 15.0f);
    EXPECT_GT(rightEnd, 980.0f);
    auto wrapped =
        LayoutText(glyphs, "NEXT LEVEL", 80, Rect{Vec2(0), Vec2(300, 400)}, TextAlign::Left, TextVAlign::Top);
    // Ten characters give nine quads, because the space draws none. Index 3 is therefore the T of
    // NEXT and index 4 the L of LEVEL, and with y upwards the second line has the smaller values.
    ASSERT_EQ(wrapped.size(), 9u);
    EXPECT_LT(wrapped[4].max.y, wrapped[3].min.y) << "LEVEL went to a second line";
}

TEST(Hud, RaceHudDrawsOverTheScene) {
    REQUIRE_GPU(gpu);
    auto box = rendertest::Box(Vec3(1.0f));
    auto marker = rendertest::Box(Vec3(0.4f));
    FrameDesc frame = rendertest::BoxScene(box, marker);
    frame.post.intensities[POST_VIGNETTE] = 0.3f;
    frame.hud = RaceHud();
    // The picture is half the canvas size, so canvas units are halved to find a pixel.
    gpu.renderer->Draw(frame, glm::ivec2(540, 960));
    PixelImage image = gpu.renderer->ReadPixels();
    auto path = std::filesystem::path(SHIFTLINE_BINARY).parent_path() / "render_hud.png";
    std::string error;
    EXPECT_TRUE(WritePng(image, path.string(), &error)) << error;
    EXPECT_EQ(gpu.renderer->Stats().drawCalls, 5) << "sky, two meshes, post and the whole HUD in one batch";

    // The progress fill stops at 55 % of the bar (canvas 140..940 at y 1660..1708, half scale).
    int rowY = 960 - 842;
    // The bar's middle is canvas y 1684, or 842 at half scale, which is row 118 from the top. The
    // fill ends at pixel 70 + 220 = 290, so columns 120 to 180 lie in it and 320 to 400 past it.
    // Both keep clear of the two markers, which take up columns 250 to 320.
    Vec4 filled = Mean(image, 120, rowY - 2, 180, rowY + 2);
    Vec4 empty = Mean(image, 320, rowY - 2, 400, rowY + 2);
    EXPECT_GT(filled.z, 0.6f) << "cyan where filled";
    EXPECT_LT(Luma(empty), Luma(filled) * 0.6f) << "dark track past the fill";
}

// A contact sheet of the whole atlas: each picture in its own cell over a flat backdrop must
// change its cell, so no name draws blank. The sheet is written for a look at the art.
TEST(Hud, EveryPictureShowsOnItsCell) {
    REQUIRE_GPU(gpu);
    const std::vector<std::string> names = gpu.renderer->Assets().PictureNames();
    constexpr int COLUMNS = 8;
    // A cell is 135 x 160 units, and 8 columns by 12 rows hold 96 pictures. More names than that
    // would fall off the canvas, which the next check rules out.
    const Vec2 cell(1080.0f / COLUMNS, 1920.0f / 12.0f);
    ASSERT_LE(names.size(), 12u * COLUMNS);
    FrameDesc frame;
    // There are no meshes here, and fog is off so that it plays no part in the flat backdrop the
    // cells are compared with.
    frame.fog.enabled = false;
    HudQuad backdrop = Image("white", Vec2(0.0f), Vec2(1080.0f, 1920.0f));
    backdrop.color = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    frame.hud.push_back(backdrop);
    for (size_t i = 0; i < names.size(); ++i) {
        // Row 0 is at the top, so y counts down from 1920: picture 0 starts at (0, 1760) and
        // picture 9, in column 1 of row 1, at (135, 1600).
        Vec2 min(static_cast<float>(i % COLUMNS) * cell.x, 1920.0f - static_cast<float>(i / COLUMNS + 1) * cell.y);
        // A tenth of the cell stays free on each side, so a picture's own rect does not reach into
        // its neighbour's cell.
        frame.hud.push_back(Image(names[i].c_str(), min + cell * 0.1f, cell * 0.8f));
    }
    gpu.renderer->Draw(frame, glm::ivec2(540, 960));
    PixelImage sheet = gpu.renderer->ReadPixels();
    // The bottom right pixel is in the free margin of the last cell, so it shows the backdrop even
    // when all 96 cells are taken. The counts below mean something only if that backdrop is the
    // expected grey.
    ASSERT_NEAR(Luma(sheet.At(539, 959)), 0.5f, 0.02f) << "the backdrop covers the sheet";
    std::string error;
    EXPECT_TRUE(WritePng(
        sheet, (std::filesystem::path(SHIFTLINE_BINARY).parent_path() / "render_pictures.png").string(), &error))
        << error;
    for (size_t i = 0; i < names.size(); ++i) {
        // Half scale: the canvas is drawn on 540 x 960 pixels.
        int x0 = static_cast<int>(i % COLUMNS * cell.x / 2), y0 = static_cast<int>(i / COLUMNS * cell.y / 2);
        // Counts the pixels whose colour is more than 0.1 away from the grey. A cell has 67 x 80 =
        // 5360 of them, so the limit of 100 asks for about 2 % and lets thin pictures pass.
        int changed = 0;
        for (int y = y0; y < y0 + static_cast<int>(cell.y / 2); ++y)
            for (int x = x0; x < x0 + static_cast<int>(cell.x / 2); ++x)
                changed += glm::length(Vec3(sheet.At(x, y)) - Vec3(0.5f)) > 0.1f;
        EXPECT_GT(changed, 100) << names[i] << " draws (almost) nothing";
    }
}
