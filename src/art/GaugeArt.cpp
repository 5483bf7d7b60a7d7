/*
 * Paints the race gauges: the speed dial with its needle and cue overlay, the progress bar and its
 * pins, the heat gauge and the nitro bottles. Each function builds shapes in picture units with y
 * up, fills them from back to front and adds the result to the book under a name. Pictures meant
 * to lie on one another share a canvas size and coordinates, so moving a shape in one means moving
 * it in the others.
 */
#include <cmath>

#include "art/ArtKit.h"

namespace art {

namespace {

// The needle turns 2·atan(1 − 2b) from straight up for a fraction b of its sweep; the dial
// marks the same angles, so its bands line up with the gear's speed window.
float DialAngle(float fraction) { return 90.0f + glm::degrees(2.0f * std::atan(1.0f - 2.0f * fraction)); }

void SpeedDial(ArtBook& book) {
    Painter p(600, 340);
    Vec2 c(300.0f, 44.0f);
    // The circle is cut off at y 6, just above the picture's lower edge, and the strip added next
    // widens the foot to nearly the full width. The top of the face is at 44 + 290 = 334, where
    // the gradient starts.
    Shape face = Intersect(Circle(c, 290.0f), Box(Vec2(0.0f, 6.0f), Vec2(600.0f, 340.0f), 0.0f));
    Shape dial = Union(face, Box(Vec2(10.0f, 6.0f), Vec2(590.0f, 80.0f), 30.0f));
    SoftShadow(p, dial, 6.0f, 10.0f, 0.5f);
    p.Fill(Grow(dial, 4.0f), Rgb(0x070910));
    p.Fill(dial,
           LinearGradient(Vec2(0, 334), Vec2(0, 6), {{0.0f, Rgb(0x2a3550, 0.95f)}, {1.0f, Rgb(0x0c101c, 0.95f)}}));
    p.Fill(Shell(Grow(dial, -6.0f), 3.0f), Rgb(0x8fb4ff, 0.35f));
    // Angles fall as the fraction grows: 0 is at 180 degrees (left), 0.4 at about 112.6, 0.7 at
    // about 46.4 and 1 at 0 (right). Each arc therefore names its higher fraction first. The three
    // arcs share their end angles, so the bands meet without a gap.
    p.Fill(Arc(c, 236.0f, 30.0f, DialAngle(0.4f), 180.0f, false), Rgb(0xdde8ff, 0.9f));
    p.Fill(Arc(c, 236.0f, 30.0f, DialAngle(0.7f), DialAngle(0.4f), false), Rgb(0x3cf07a));
    p.Fill(Arc(c, 236.0f, 30.0f, 0.0f, DialAngle(0.7f), false), Rgb(0xff3b30));
    // With no offset the shadow becomes a glow around the green band.
    p.Shadow(Arc(c, 236.0f, 18.0f, DialAngle(0.7f), DialAngle(0.4f), false), Vec2(0.0f), 10.0f, Rgb(0x3cf07a, 0.6f));
    // One tick for every 5% of the sweep, longer at every 10%. The spacing is uneven because
    // DialAngle is not linear: about 11.4 degrees beside the middle, about 6 at the ends.
    for (int i = 0; i <= 20; ++i) {
        float a = glm::radians(DialAngle(i / 20.0f));
        Vec2 dir(std::cos(a), std::sin(a));
        float inner = i % 2 == 0 ? 186.0f : 198.0f;
        p.Fill(Capsule(c + dir * inner, c + dir * 212.0f, i % 2 == 0 ? 3.5f : 2.0f), Rgb(0xffffff, 0.85f));
    }
    book.Add("gauge_speed", p);
}

// The colour cues over the dial, for players who do not tell its bands by colour: dark ticks
// across the shift window, white hatching across the red zone, nothing on the rest.
void DialCues(ArtBook& book) {
    // Same canvas and centre as SpeedDial, so the overlay falls on the bands; the 0.4 and 0.7
    // limits and the radius of 236 must stay equal in both.
    Painter p(600, 340);
    Vec2 c(300.0f, 44.0f);
    const float windowFrom = DialAngle(0.7f), windowTo = DialAngle(0.4f);
    // Starts 3 degrees inside the window and stops at least 2 short of its end, so the ticks stay
    // off the neighbouring bands: 11 ticks, from about 49.4 to 109.4 degrees.
    for (float a = windowFrom + 3.0f; a < windowTo - 2.0f; a += 6.0f) {
        Vec2 dir(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
        p.Fill(Capsule(c + dir * 222.0f, c + dir * 250.0f, 5.0f), Rgb(0x06140c));
    }
    Shape red = Arc(c, 236.0f, 30.0f, 0.0f, windowFrom, false);
    // Diagonal stripes, only those that cross the red zone's corner of the picture.
    Shape stripes = Capsule(Vec2(200.0f, 0.0f), Vec2(540.0f, 340.0f), 5.5f);
    // The stripes are joined into one shape first, so a single intersection with the red arc trims
    // them all.
    for (float x = 222.0f; x < 520.0f; x += 22.0f)
        stripes = Union(stripes, Capsule(Vec2(x, 0.0f), Vec2(x + 340.0f, 340.0f), 5.5f));
    p.Fill(Intersect(red, stripes), Rgb(0xffffff));
    book.Add("gauge_cues", p);
}

// The overheat warning's sign: an amber triangle with an exclamation mark.
void WarningSign(ArtBook& book) {
    // The mark is painted in the outline's colour, over the glossy face.
    Painter p(128, 128);
    Shape triangle = Polygon({{64, 118}, {122, 12}, {6, 12}});
    SoftShadow(p, triangle, 4.0f, 6.0f, 0.5f);
    p.Fill(Grow(triangle, 5.0f), Rgb(0x1a0c00));
    GlossyFill(p, triangle, Rgb(0xffe066), Rgb(0xffa41a), 0.25f);
    p.Fill(Capsule(Vec2(64, 86), Vec2(64, 50), 8.0f), Rgb(0x1a0c00));
    p.Fill(Circle(Vec2(64, 30), 8.5f), Rgb(0x1a0c00));
    book.Add("warning_sign", p);
}

// The needle is drawn pointing straight up, the pose of fraction 0.5. Its hub is at (32, 32), not
// in the middle of the 64 x 300 picture, so it has to be turned about that point to stay on the
// dial's centre.
void Needle(ArtBook& book) {
    Painter p(64, 300);
    Vec2 pivot(32.0f, 32.0f);
    Shape blade = Polygon({{22, 32}, {42, 32}, {34, 292}, {30, 292}});
    p.Shadow(blade, Vec2(4.0f, -4.0f), 5.0f, Vec4(0, 0, 0, 0.45f));
    p.Fill(Grow(blade, 2.0f), Rgb(0x3a0008));
    // This gradient runs across the blade, from x 22 to 42, so one side looks lit and the other
    // shaded.
    p.Fill(blade, LinearGradient(Vec2(22, 0), Vec2(42, 0),
                                 {{0.0f, Rgb(0xff8a66)}, {0.5f, Rgb(0xff2a1a)}, {1.0f, Rgb(0xb30d12)}}));
    // The hub comes after the blade to cover its blunt lower end.
    p.Fill(Circle(pivot, 26.0f), Rgb(0x06070b));
    p.Fill(Circle(pivot, 23.0f), RadialGradient(pivot + Vec2(-8, 8), 30.0f, Rgb(0xc7cfdd), Rgb(0x3a4150)));
    p.Fill(Circle(pivot, 8.0f), Rgb(0xff2a1a));
    book.Add("gauge_needle", p);
}

// Track and fill use the same body on the same canvas, so a fill laid over the track covers its
// inside.
void ProgressBar(ArtBook& book) {
    Painter track(128, 48);
    Shape body = Box(Vec2(4.0f, 6.0f), Vec2(124.0f, 42.0f), 18.0f);
    track.Fill(Grow(body, 3.0f), Rgb(0x070910, 0.9f));
    // Darker at the top than at the bottom, the reverse of GlossyFill, which makes the track look
    // sunken.
    track.Fill(body,
               LinearGradient(Vec2(0, 42), Vec2(0, 6), {{0.0f, Rgb(0x0c111e, 0.85f)}, {1.0f, Rgb(0x26304a, 0.85f)}}));
    book.Add("progress_bar", track, Vec4(24.0f));
    Painter fill(128, 48);
    GlossyFill(fill, body, Rgb(0x7ef0ff), Rgb(0x1e8de0), 0.35f);
    book.Add("progress_fill", fill, Vec4(24.0f));
}

// A progress pin in three layers, so the scene can paint the middle one in its car's colour:
// the white rim with its shadow, the glossy body in greys that a tint colours, and the dot.
Shape PinShape() {
    // The polygon's upper edge, 24 to each side at y 44, lies inside the circle, which is about
    // 26.5 wide to each side there, so no corner sticks out where head and point join.
    Shape head = Circle(Vec2(40.0f, 62.0f), 32.0f);
    return Union(head, Polygon({{16, 44}, {64, 44}, {40, 6}}));
}

// All the layers are 80 x 104 with the head centred at (40, 62), so they line up when drawn at one
// position.
void Markers(ArtBook& book) {
    Painter rim(80, 104);
    SoftShadow(rim, PinShape(), 4.0f, 6.0f, 0.45f);
    rim.Fill(Grow(PinShape(), 3.5f), Rgb(0xffffff));
    book.Add("marker_rim", rim);
    Painter body(80, 104);
    GlossyFill(body, PinShape(), Rgb(0xffffff), Rgb(0x8a8a8a), 0.3f);
    book.Add("marker_body", body);
    Painter dot(80, 104);
    dot.Fill(Circle(Vec2(40.0f, 62.0f), 13.0f), Rgb(0xffffff));
    book.Add("marker_dot", dot);
    // The player's pin with the colour cues: a star in its head instead of the dot.
    Painter star(80, 104);
    // The star reaches 26 from the centre and its dark rim 28.5, which still fits in the head's
    // radius of 32.
    star.Fill(Grow(Star(Vec2(40.0f, 62.0f), 26.0f, 12.0f, 5), 2.5f), Rgb(0x1b1e2e));
    star.Fill(Star(Vec2(40.0f, 62.0f), 26.0f, 12.0f, 5), Rgb(0xffffff));
    book.Add("marker_star", star);
}

void FinishFlag(ArtBook& book) {
    Painter p(96, 96);
    p.Fill(Capsule(Vec2(18, 8), Vec2(18, 88), 4.0f), Rgb(0xe6e9ef));
    Shape cloth = Polygon({{22, 88}, {88, 84}, {86, 44}, {22, 48}});
    p.Fill(Grow(cloth, 3.0f), Rgb(0x11131a));
    // Six columns of 11 and four rows of 10 cover x 22 to 88 and y 48 to 88. The cloth's edges
    // slant, so each square is cut to it; an even row + col is white, beginning at the lower left.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            Vec2 lo(22.0f + col * 11.0f, 48.0f + row * 10.0f);
            p.Fill(Intersect(cloth, Box(lo, lo + Vec2(11.0f, 10.0f), 0.0f)),
                   (row + col) % 2 ? Rgb(0x11131a) : Rgb(0xffffff));
        }
    book.Add("finish_flag", p);
}

void HeatGauge(ArtBook& book) {
    Painter frame(128, 60);
    Shape body = Box(Vec2(4.0f, 6.0f), Vec2(124.0f, 54.0f), 24.0f);
    SoftShadow(frame, body, 3.0f, 6.0f, 0.4f);
    frame.Fill(Grow(body, 3.0f), Rgb(0xffffff, 0.85f));
    frame.Fill(body, Rgb(0x151a26, 0.92f));
    book.Add("heat_frame", frame, Vec4(30.0f));
    Painter fill(512, 44);
    Shape bar = Box(Vec2(2.0f), Vec2(510.0f, 42.0f), 20.0f);
    // The colours are spread along the whole length of the bar, so its right end is the red one.
    fill.Fill(bar, LinearGradient(Vec2(2, 0), Vec2(510, 0),
                                  {{0.0f, Rgb(0xffe14d)}, {0.45f, Rgb(0xff8a1a)}, {1.0f, Rgb(0xff1f1f)}}));
    // A pale sheen on the upper part, kept 4 units inside the edge.
    fill.Fill(Intersect(Grow(bar, -4.0f), Box(Vec2(0, 24), Vec2(512, 44), 0)), Vec4(1, 1, 1, 0.3f));
    book.Add("heat_fill", fill);
}

void HeatIcon(ArtBook& book) {
    Painter p(96, 96);
    // The circle gives the flame its round foot and the polygon its uneven tip, highest at y 92.
    Shape flame = Union(Circle(Vec2(48.0f, 36.0f), 26.0f), Polygon({{24, 40}, {72, 40}, {56, 70}, {48, 92}, {36, 66}}));
    p.Shadow(flame, Vec2(0.0f), 8.0f, Rgb(0xff5a1a, 0.6f));
    p.Fill(Grow(flame, 3.5f), Rgb(0x3a0a00));
    GlossyFill(p, flame, Rgb(0xffd04a), Rgb(0xff3a12), 0.2f);
    Shape core = Union(Circle(Vec2(48.0f, 30.0f), 13.0f), Polygon({{36, 32}, {60, 32}, {48, 58}}));
    p.Fill(core, Rgb(0xfff6c8));
    book.Add("icon_heat", p);
}

// A nitro bottle: the charge slots show it empty or full.
void Bottle(Painter& p, Vec2 base, float scale, Vec4 light, Vec4 dark, bool glow) {
    // Measured from the middle of the bottle's foot: at scale 1 it is 40 wide and 80 high. The
    // neck starts at 60, below the body's top at 64, so the two overlap and join.
    Shape body = Union(Box(base + Vec2(-20, 0) * scale, base + Vec2(20, 64) * scale, 16.0f * scale),
                       Box(base + Vec2(-9, 60) * scale, base + Vec2(9, 80) * scale, 4.0f * scale));
    if (glow) p.Shadow(body, Vec2(0.0f), 10.0f * scale, Vec4(Vec3(light), 0.7f));
    p.Fill(Grow(body, 3.0f * scale), Rgb(0x0a0e18));
    GlossyFill(p, body, light, dark, 0.35f);
    // A pale label band across the body.
    p.Fill(Box(base + Vec2(-20, 24) * scale, base + Vec2(20, 36) * scale, 0.0f), Vec4(1, 1, 1, 0.35f));
}

// The slot and the full bottle share canvas, base and scale, so one can replace the other without
// a jump.
void Charges(ArtBook& book) {
    Painter empty(72, 108);
    Bottle(empty, Vec2(36.0f, 12.0f), 1.0f, Rgb(0x3a4660, 0.9f), Rgb(0x1a2030, 0.9f), false);
    book.Add("charge_slot", empty);
    Painter full(72, 108);
    Bottle(full, Vec2(36.0f, 12.0f), 1.0f, Rgb(0x8fe8ff), Rgb(0x1670ff), true);
    book.Add("charge_full", full);
    Painter fly(128, 128);
    // The halo fades to zero alpha at its radius of 60, inside the 128 x 128 picture, so it shows
    // no hard edge.
    fly.Fill(Circle(Vec2(64.0f), 60.0f), RadialGradient(Vec2(64.0f), 60.0f, Rgb(0x9ff0ff, 0.9f), Rgb(0x1670ff, 0.0f)));
    Bottle(fly, Vec2(64.0f, 22.0f), 1.05f, Rgb(0xd8fbff), Rgb(0x2a86ff), true);
    book.Add("charge_fly", fly);
}

}  // namespace

void PaintGaugeArt(ArtBook& book) {
    SpeedDial(book);
    DialCues(book);
    WarningSign(book);
    Needle(book);
    ProgressBar(book);
    Markers(book);
    FinishFlag(book);
    HeatGauge(book);
    HeatIcon(book);
    Charges(book);
}

}  // namespace art
