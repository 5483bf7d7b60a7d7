/*
 * Paints the stretchable panels, buttons and plates of the interface, along with ribbons, soft
 * shadows and a red warning frame. PaintPanels runs the painters; they share no state but the
 * book, which receives each finished canvas under its name. Pictures meant to stretch are added
 * with a Vec4 of borders, sized against the corners and margins of the drawing, so a change to a
 * box or radius calls for a look at its borders. Ribbons, round buttons and shadows are added
 * without borders.
 */
#include "art/ArtKit.h"

namespace art {

namespace {

// Dark glass panel for the HUD: shadow in its margin, thin light rim, top sheen.
void DarkPanel(ArtBook& book) {
    Painter p(128, 128);
    Shape body = Box(Vec2(10.0f, 14.0f), Vec2(118.0f, 118.0f), 30.0f);
    SoftShadow(p, body, 4.0f, 8.0f, 0.4f);
    p.Fill(body, LinearGradient(Vec2(0, 118), Vec2(0, 14), {{0.0f, Rgb(0x22345a, 0.9f)}, {1.0f, Rgb(0x111a30, 0.9f)}}));
    p.Fill(Shell(Grow(body, -1.5f), 3.0f), Rgb(0x7fa6e8, 0.55f));
    // The box starts at y = 100 and the shrunken body ends at 113, so the sheen is a strip of 13
    // under the top rim.
    p.Fill(Intersect(Grow(body, -5.0f), Box(Vec2(0, 100), Vec2(128, 128), 0)), Vec4(1, 1, 1, 0.06f));
    // 44 is the lower margin of 14 plus the corner radius of 30, which keeps the curve out of the
    // stretched middle.
    book.Add("panel", p, Vec4(44.0f));
}

// Light card for the result panels and dialogs.
void LightPanel(ArtBook& book) {
    Painter p(160, 160);
    Shape body = Box(Vec2(12.0f, 16.0f), Vec2(148.0f, 148.0f), 40.0f);
    SoftShadow(p, body, 8.0f, 12.0f, 0.45f);
    p.Fill(Grow(body, 4.0f), Rgb(0x24315a));
    p.Fill(body, LinearGradient(Vec2(0, 148), Vec2(0, 16), {{0.0f, Rgb(0xffffff)}, {1.0f, Rgb(0xd9e3f2)}}));
    p.Fill(Shell(Grow(body, -6.0f), 2.0f), Rgb(0xaebfdc, 0.8f));
    // Again the lower margin plus the radius: 16 + 40 = 56.
    book.Add("panel_light", p, Vec4(56.0f));
}

void Pill(ArtBook& book) {
    Painter p(128, 80);
    // The radius of 33 is half the height of 66, so the ends are half circles.
    Shape body = Box(Vec2(6.0f, 8.0f), Vec2(122.0f, 74.0f), 33.0f);
    SoftShadow(p, body, 3.0f, 6.0f, 0.35f);
    p.Fill(body, LinearGradient(Vec2(0, 74), Vec2(0, 8), {{0.0f, Rgb(0x1d2b4a, 0.82f)}, {1.0f, Rgb(0x0d1426, 0.82f)}}));
    p.Fill(Shell(Grow(body, -1.5f), 2.5f), Rgb(0x9fc2ff, 0.45f));
    // Borders of 38 use 76 of the 80 rows and leave 4 to stretch; 40 on both sides would use up
    // the height.
    book.Add("pill", p, Vec4(40.0f, 38.0f, 40.0f, 38.0f));
}

struct ButtonColors {
    const char* name;
    uint32_t light, dark, lip;
};

// Values follow the order of the struct's fields: name, light, dark, lip. The three colours share
// one type, so a swapped pair would still compile.
constexpr ButtonColors BUTTONS[] = {
    {"button_green", 0x8ef25a, 0x2fb344, 0x1a7a31},  {"button_yellow", 0xffe36b, 0xf5a20c, 0xb56a05},
    {"button_blue", 0x6fd0ff, 0x2272e6, 0x164c9e},   {"button_red", 0xff8a7a, 0xe0322c, 0x9c1b1e},
    {"button_purple", 0xd59bff, 0x8a3cf0, 0x5a22a8}, {"button_grey", 0xe7ebf2, 0x9aa4b5, 0x6b7383},
};

void Buttons(ArtBook& book) {
    for (const ButtonColors& c : BUTTONS) {
        Painter p(256, 136);
        // The size is given as half extents: 128 - 114 = 14 pixels are left at either side.
        RaisedButton(p, Vec2(128.0f, 70.0f), Vec2(114.0f, 56.0f), 34.0f, c.light, c.dark, c.lip);
        book.Add(c.name, p, Vec4(52.0f, 44.0f, 52.0f, 44.0f));
    }
    // Round faces are painted whole: a small button squeezes a sliced face's borders together,
    // and the jump in the picture where they meet samples a blurred mipmap, a seam.
    Painter round(200, 200);
    // Equal half extents with a radius of the same 84 turn the rounded box into a circle.
    RaisedButton(round, Vec2(100.0f, 102.0f), Vec2(84.0f), 84.0f, 0x6fd0ff, 0x2272e6, 0x164c9e);
    book.Add("button_round", round);
    Painter roundRed(200, 200);
    RaisedButton(roundRed, Vec2(100.0f, 102.0f), Vec2(84.0f), 84.0f, 0xff8a7a, 0xe0322c, 0x9c1b1e);
    book.Add("button_round_red", roundRed);
}

void Ribbon(ArtBook& book, const char* name, const char* word, uint32_t light, uint32_t dark, Vec4 wordTop,
            Vec4 wordBottom) {
    Painter p(820, 230);
    // The fifth point pulls the outer edge in to x = 62 and cuts the notch. The right tail is the
    // mirror image, with x replaced by 820 - x.
    Shape tailL = Polygon({{20, 60}, {150, 60}, {150, 160}, {20, 160}, {62, 110}});
    Shape tailR = Polygon({{800, 60}, {670, 60}, {670, 160}, {800, 160}, {758, 110}});
    Shape band = Box(Vec2(100.0f, 72.0f), Vec2(720.0f, 196.0f), 18.0f);
    // Joining the shapes first gives one shadow; separate ones would darken twice where the band
    // overlaps the tails.
    SoftShadow(p, Union(band, Union(tailL, tailR)), 8.0f, 12.0f, 0.4f);
    // Mixes 35 percent black into the dark colour so the tails recede behind the band: a channel
    // of 0.8 becomes 0.52.
    Vec4 shade = glm::mix(Rgb(dark), Vec4(0, 0, 0, 1), 0.35f);
    p.Fill(Grow(tailL, 4.0f), Rgb(0x1b1e2e));
    p.Fill(Grow(tailR, 4.0f), Rgb(0x1b1e2e));
    p.Fill(tailL, shade);
    p.Fill(tailR, shade);
    // The band comes after the tails because it covers their inner ends, from x = 100 to 150 on
    // the left.
    p.Fill(Grow(band, 4.0f), Rgb(0x1b1e2e));
    GlossyFill(p, band, Rgb(light), Rgb(dark), 0.3f);
    OutlinedWord(p, book.Bold(), word, 104.0f, Vec2(410.0f, 136.0f), wordTop, wordBottom, Rgb(0x2a1a3a), 7.0f);
    book.Add(name, p);
}

void GatePlate(ArtBook& book) {
    Painter p(160, 160);
    Shape body = Box(Vec2(10.0f, 14.0f), Vec2(150.0f, 150.0f), 34.0f);
    SoftShadow(p, body, 6.0f, 10.0f, 0.45f);
    p.Fill(Grow(body, 3.0f), Rgb(0x0a0c12));
    p.Fill(body, LinearGradient(Vec2(0, 150), Vec2(0, 14),
                                {{0.0f, Rgb(0x4a5468)}, {0.5f, Rgb(0x2c3342)}, {1.0f, Rgb(0x1b202b)}}));
    p.Fill(Shell(Grow(body, -3.0f), 2.0f), Vec4(1, 1, 1, 0.16f));
    for (Vec2 c : {Vec2(36, 40), Vec2(124, 40), Vec2(36, 124), Vec2(124, 124)}) {
        p.Fill(Circle(c, 7.0f), RadialGradient(c + Vec2(-2, 2), 8.0f, Rgb(0xd5dbe6), Rgb(0x5b6375)));
        // The slot runs from upper left to lower right. Its half length of 5.7 plus the rounding
        // of 1.2 stays within the rivet's radius of 7.
        p.Fill(Capsule(c - Vec2(4, -4), c + Vec2(4, -4), 1.2f), Rgb(0x2a2f3a));
    }
    // The rivets reach 40 + 7 = 47 from the lower edge, so borders of 58 hold them in the corners,
    // where they aren't stretched.
    book.Add("gear_gate", p, Vec4(58.0f));
}

void Housing(ArtBook& book) {
    Painter p(160, 160);
    Shape body = Box(Vec2(10.0f, 14.0f), Vec2(150.0f, 150.0f), 46.0f);
    SoftShadow(p, body, 6.0f, 10.0f, 0.5f);
    p.Fill(Grow(body, 4.0f), Rgb(0x05060a));
    GlossyFill(p, body, Rgb(0x3a3f4d), Rgb(0x15171f), 0.15f);
    book.Add("traffic_housing", p, Vec4(60.0f));
}

void Shadows(ArtBook& book) {
    Painter blob(128, 128);
    // Only the blurred shadow is drawn, never the circle itself, so the picture has no hard edge.
    blob.Shadow(Circle(Vec2(64.0f), 30.0f), Vec2(0.0f), 30.0f, Vec4(0, 0, 0, 0.6f));
    book.Add("shadow", blob);
    Painter glow(128, 128);
    // Alpha falls to zero exactly at the circle's radius, which hides its edge.
    glow.Fill(Circle(Vec2(64.0f), 64.0f), RadialGradient(Vec2(64.0f), 64.0f, Vec4(1, 1, 1, 1), Vec4(1, 1, 1, 0)));
    book.Add("glow", glow);
    Painter warning(256, 256);
    warning.Fill(Box(Vec2(0.0f), Vec2(256.0f), 0.0f), [](Vec2 q) {
        // d is 0 in the middle and 1 at the edges. Halfway out, (0.5, 0) gives 0.5, below the
        // threshold of 0.55, so the middle stays clear. The middle of an edge gives 0.7 + 0.3 = 1
        // and the full alpha of 0.85; corners go beyond 1 and are clamped by smoothstep.
        Vec2 d = glm::abs(q - Vec2(128.0f)) / 128.0f;
        float edge = glm::smoothstep(0.55f, 1.0f, std::max(d.x, d.y) * 0.7f + glm::length(d) * 0.3f);
        return Vec4(1.0f, 0.08f, 0.05f, edge * 0.85f);
    });
    book.Add("warning_red", warning);
}

}  // namespace

void PaintPanels(ArtBook& book) {
    DarkPanel(book);
    LightPanel(book);
    Pill(book);
    Buttons(book);
    Ribbon(book, "banner_victory", "VICTORY!", 0xffd54a, 0xf08a0c, Rgb(0xffffff), Rgb(0xfff2b0));
    Ribbon(book, "banner_fail", "FAILED", 0xff6a5a, 0xb3161c, Rgb(0xffffff), Rgb(0xffd2cc));
    GatePlate(book);
    Housing(book);
    Shadows(book);
}

}  // namespace art
