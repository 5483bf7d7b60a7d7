/*
 * Paints the small pictures of the interface into the ArtBook: coin, money, nitro art, start
 * lights and flat symbols. PaintIconArt calls one painter per group; each draws on fresh canvases
 * from back to front and adds them under fixed names. NitroBottle draws onto a canvas its caller
 * owns, which lets the icons and the large button share one bottle, while Cog only builds a shape
 * for Symbols to pass on. Later fills cover earlier ones, so the order of the drawing calls is
 * part of the picture.
 */
#include <cmath>

#include "art/ArtKit.h"

namespace art {

namespace {

void Coin(ArtBook& book) {
    Painter p(128, 128);
    Vec2 c(64.0f, 66.0f);
    SoftShadow(p, Circle(c, 54.0f), 4.0f, 6.0f, 0.4f);
    p.Fill(Circle(c, 58.0f), Rgb(0x5a3200));
    p.Fill(Circle(c, 55.0f), LinearGradient(Vec2(0, 120), Vec2(0, 10), {{0.0f, Rgb(0xfff0a0)}, {1.0f, Rgb(0xd88a00)}}));
    // This gradient runs against the rim's, light at the bottom and dark at the top, so the inner
    // disc looks pressed in.
    p.Fill(Circle(c, 43.0f), LinearGradient(Vec2(0, 20), Vec2(0, 110), {{0.0f, Rgb(0xffe45c)}, {1.0f, Rgb(0xe29a00)}}));
    Shape star = Star(c, 28.0f, 12.0f, 5);
    // A darker copy 2 lower goes down before the star and shows as its lower edge.
    p.Fill(Move(star, Vec2(0.0f, -2.0f)), Rgb(0xa05a00, 0.8f));
    p.Fill(star, Rgb(0xfff6c4));
    p.Fill(Intersect(Circle(c, 52.0f), Circle(c + Vec2(-26, 34), 36.0f)), Vec4(1, 1, 1, 0.35f));
    book.Add("coin", p);
}

void Money(ArtBook& book) {
    Painter p(150, 110);
    // Counting down draws the rearmost bill first. Bill 2 is shifted by (12, -12), right and down,
    // and bill 0 lies unshifted on top, so the shadow belongs to the first and the gloss to the
    // last.
    for (int i = 2; i >= 0; --i) {
        Vec2 off(i * 6.0f, -i * 6.0f);
        Shape bill = Box(Vec2(12.0f, 30.0f) + off, Vec2(126.0f, 96.0f) + off, 10.0f);
        if (i == 2) SoftShadow(p, bill, 4.0f, 6.0f, 0.4f);
        p.Fill(Grow(bill, 3.0f), Rgb(0x0d3a1a));
        GlossyFill(p, bill, Rgb(0x8ff08a), Rgb(0x2aa148), i == 0 ? 0.25f : 0.0f);
    }
    // (69, 63) is the middle of the front bill: (12 + 126) / 2 and (30 + 96) / 2.
    p.Fill(Circle(Vec2(69.0f, 63.0f), 22.0f), Rgb(0x1f7a36));
    OutlinedWord(p, book.Bold(), "$", 40.0f, Vec2(69.0f, 63.0f), Rgb(0xffffff), Rgb(0xd8ffd0), Rgb(0x0d3a1a), 2.0f);
    book.Add("money_icon", p);
}

// The nitro bottle of the perform stretch, lying at an angle with a flame at its nozzle.
void NitroBottle(Painter& p, Vec2 c, float s, uint32_t light, uint32_t dark, bool lit) {
    // The two unit vectors are the bottle's own axes: dir runs along it towards the nozzle and
    // side lies across it. Lengths below are multiplied by s, so the whole bottle scales about c.
    Vec2 dir = glm::normalize(Vec2(1.0f, 1.0f)), side(-dir.y, dir.x);
    Shape body = Capsule(c - dir * 22.0f * s, c + dir * 18.0f * s, 20.0f * s);
    Shape neck = Capsule(c + dir * 24.0f * s, c + dir * 38.0f * s, 8.0f * s);
    Shape bottle = Union(body, neck);
    // The flame is drawn before the bottle so the neck hides its base: the base sits at 44 along
    // dir, while the rounded neck reaches 38 + 8 = 46.
    if (lit) {
        Shape flame = Polygon(
            {c + dir * 44.0f * s + side * 10.0f * s, c + dir * 74.0f * s, c + dir * 44.0f * s - side * 10.0f * s});
        p.Shadow(flame, Vec2(0.0f), 6.0f * s, Rgb(0x4ad8ff, 0.8f));
        p.Fill(flame, Rgb(0xc8f6ff));
        p.Shadow(bottle, Vec2(0.0f), 10.0f * s, Rgb(light, 0.6f));
    }
    p.Fill(Grow(bottle, 3.5f * s), Rgb(0x0a0e18));
    GlossyFill(p, bottle, Rgb(light), Rgb(dark), 0.35f);
    // The band reaches 21 + 4 = 25 from the axis at scale 1, a little past the outline at 23.5.
    p.Fill(Capsule(c - dir * 4.0f * s + side * 21.0f * s, c - dir * 4.0f * s - side * 21.0f * s, 4.0f * s),
           Vec4(1, 1, 1, 0.5f));
}

void Nitro(ArtBook& book) {
    Painter charged(120, 120);
    // The bottle sits below and left of the middle to leave room for the flame, whose tip lands
    // near 48 + 74 * 0.707 = 100 on both axes. The spent icon keeps the same place, so the two can
    // be swapped without a jump.
    NitroBottle(charged, Vec2(48.0f, 48.0f), 1.0f, 0x8fe8ff, 0x1670ff, true);
    book.Add("nitro_icon", charged);
    Painter spent(120, 120);
    NitroBottle(spent, Vec2(48.0f, 48.0f), 1.0f, 0x8a93a6, 0x3a4152, false);
    book.Add("nitro_icon_spent", spent);

    Painter button(300, 300);
    Vec2 c(150.0f, 154.0f);
    button.Shadow(Circle(c, 120.0f), Vec2(0.0f), 22.0f, Rgb(0x4ab8ff, 0.55f));
    RaisedButton(button, c, Vec2(118.0f), 118.0f, 0x7fe3ff, 0x1a55e8, 0x123a9e);
    NitroBottle(button, c + Vec2(-14.0f, 10.0f), 1.35f, 0xffffff, 0x9fdcff, true);
    OutlinedWord(button, book.Bold(), "NITRO", 50.0f, c + Vec2(0.0f, -64.0f), Rgb(0xffffff), Rgb(0xcdeeff),
                 Rgb(0x0b2a7a), 4.0f);
    book.Add("nitro_button", button);

    Painter burst(256, 256);
    Vec2 m(128.0f);
    burst.Shadow(Shell(Circle(m, 92.0f), 10.0f), Vec2(0.0f), 16.0f, Rgb(0x6fd8ff, 0.8f));
    burst.Fill(Shell(Circle(m, 92.0f), 8.0f), Rgb(0xe8fbff, 0.95f));
    // Twelve rays stand 30 degrees apart. With their rounded ends they reach 122 + 3 = 125 from
    // the centre, inside the half canvas of 128.
    for (int i = 0; i < 12; ++i) {
        float a = glm::radians(i * 30.0f);
        Vec2 d(std::cos(a), std::sin(a));
        burst.Fill(Capsule(m + d * 104.0f, m + d * 122.0f, 3.0f), Rgb(0xbff0ff, 0.9f));
    }
    book.Add("nitro_fx", burst);
}

void TrafficLights(ArtBook& book) {
    struct LampArt {
        const char* name;
        uint32_t color;
        bool lit;
    };
    // The lamps share canvas, centre and radius, so changing from one picture to the next doesn't
    // move the lamp.
    for (LampArt lamp : {LampArt{"light_off", 0x808080, false}, LampArt{"light_red", 0xff2a1f, true},
                         LampArt{"light_yellow", 0xffc21a, true}, LampArt{"light_green", 0x2cf06a, true}}) {
        Painter p(160, 160);
        Lamp(p, Vec2(80.0f), 52.0f, lamp.color, lamp.lit);
        book.Add(lamp.name, p);
    }
    Painter go(440, 250);
    Shape sign = Box(Vec2(20.0f, 24.0f), Vec2(420.0f, 230.0f), 48.0f);
    go.Shadow(sign, Vec2(0.0f), 20.0f, Rgb(0x2cf06a, 0.5f));
    SoftShadow(go, sign, 8.0f, 12.0f, 0.4f);
    go.Fill(Grow(sign, 5.0f), Rgb(0xffffff));
    GlossyFill(go, sign, Rgb(0x8cff7a), Rgb(0x16a23e), 0.35f);
    OutlinedWord(go, book.Bold(), "GO!", 150.0f, Vec2(220.0f, 127.0f), Rgb(0xffffff), Rgb(0xe6ffe0), Rgb(0x0b4a1e),
                 7.0f);
    book.Add("go_sign", go);
}

// Builds a gear wheel from a disc, teeth and a hole. The teeth start inside the disc to join it
// without a gap, and their round ends reach outer - 6 + 7, one past outer. With outer 46 that is
// 47.
Shape Cog(Vec2 c, float outer, float inner, int teeth) {
    Shape shape = Circle(c, inner);
    for (int i = 0; i < teeth; ++i) {
        // The float factor comes first, so the division keeps fractions; 8 teeth give steps of 45
        // degrees.
        float a = glm::radians(360.0f * i / teeth);
        Vec2 d(std::cos(a), std::sin(a));
        shape = Union(shape, Capsule(c + d * inner * 0.6f, c + d * (outer - 6.0f), 7.0f));
    }
    // The hole must be cut after the teeth are joined. With inner 30 its radius is 12.6, but the
    // tooth roots reach in to 18 - 7 = 11 and would otherwise show inside it.
    return Subtract(shape, Circle(c, inner * 0.42f));
}

void Symbols(ArtBook& book) {
    // The symbols below are laid out around this one centre.
    Vec2 c(56.0f);
    Symbol(book, "icon_settings", Cog(c, 46.0f, 30.0f, 8));
    Symbol(book, "icon_close",
           Union(Capsule(c + Vec2(-28, -28), c + Vec2(28, 28), 9.0f),
                 Capsule(c + Vec2(-28, 28), c + Vec2(28, -28), 9.0f)));
    // The corners average to x = 55.3 and y = 56, so the triangle's weight sits almost on the
    // shared centre.
    Symbol(book, "icon_play", Grow(Polygon({{38, 22}, {38, 90}, {90, 56}}), 3.0f));
    Symbol(book, "icon_pause",
           Union(Capsule(c + Vec2(-16, -24), c + Vec2(-16, 24), 10.0f),
                 Capsule(c + Vec2(16, -24), c + Vec2(16, 24), 10.0f)));
    Shape ring = Arc(c, 30.0f, 13.0f, 60.0f, 350.0f, true);
    // The triangle's middle lies about 28 to the right of c, close to the ring's radius of 30, so
    // it reads as an arrowhead on the ring.
    Symbol(book, "icon_retry", Union(ring, Polygon({{66, 64}, {98, 74}, {88, 40}})));
    Painter star(128, 128);
    Shape shape = Star(Vec2(64.0f, 62.0f), 58.0f, 26.0f, 5);
    SoftShadow(star, shape, 4.0f, 6.0f, 0.4f);
    star.Fill(Grow(shape, 4.0f), Rgb(0x6a3a00));
    GlossyFill(star, shape, Rgb(0xfff08a), Rgb(0xf29a00), 0.3f);
    book.Add("star", star);
    Painter badge(150, 100);
    Shape tag = Box(Vec2(8.0f, 10.0f), Vec2(142.0f, 92.0f), 26.0f);
    SoftShadow(badge, tag, 4.0f, 6.0f, 0.4f);
    badge.Fill(Grow(tag, 4.0f), Rgb(0xffffff));
    GlossyFill(badge, tag, Rgb(0xff9a5a), Rgb(0xe0321c), 0.3f);
    OutlinedWord(badge, book.Bold(), "x2", 60.0f, Vec2(75.0f, 53.0f), Rgb(0xffffff), Rgb(0xfff0c0), Rgb(0x5a0d00),
                 4.0f);
    book.Add("badge_x2", badge);
}

}  // namespace

void PaintIconArt(ArtBook& book) {
    Coin(book);
    Money(book);
    Nitro(book);
    TrafficLights(book);
    Symbols(book);
}

}  // namespace art
