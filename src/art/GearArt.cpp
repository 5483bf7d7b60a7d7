/*
 * Paints the pictures of a gear shifter and a guide arrow into the ArtBook under fixed names.
 * PaintGearArt is the one function visible outside; it runs the file-local painters in turn, and
 * each builds its own canvas, layers shapes from back to front and then adds the result to the
 * book. The painters share nothing but the book.
 */
#include "art/ArtKit.h"

namespace art {

namespace {

void Groove(ArtBook& book) {
    Painter p(72, 72);
    Shape channel = Box(Vec2(6.0f), Vec2(66.0f), 30.0f);
    p.Fill(Grow(channel, 2.0f), Vec4(1, 1, 1, 0.12f));
    p.Fill(channel, LinearGradient(Vec2(0, 66), Vec2(0, 6), {{0.0f, Rgb(0x07080c)}, {1.0f, Rgb(0x1d2230)}}));
    p.Shadow(Shell(channel, 6.0f), Vec2(0.0f, -3.0f), 4.0f, Vec4(0, 0, 0, 0.5f));
    // Borders of 34 on a canvas of 72 leave a middle of 4 pixels to stretch.
    book.Add("gear_groove", p, Vec4(34.0f));
}

void Slot(ArtBook& book, const char* name, bool active) {
    Painter p(150, 150);
    Vec2 c(75.0f);
    // The gradient ends match the disc: 75 + 64 = 139 at the top and 75 - 64 = 11 at the bottom.
    p.Fill(Circle(c, 64.0f), LinearGradient(Vec2(0, 139), Vec2(0, 11), {{0.0f, Rgb(0x8d97aa)}, {1.0f, Rgb(0x2a303c)}}));
    p.Fill(Circle(c, 56.0f), RadialGradient(c + Vec2(0, 14), 60.0f, Rgb(0x1a1e28), Rgb(0x05060a)));
    // Both states share the same discs, so swapping the pictures changes the rim alone.
    if (active) {
        p.Fill(Shell(Circle(c, 56.0f), 7.0f), Rgb(0x5dff8a));
        p.Shadow(Shell(Circle(c, 56.0f), 4.0f), Vec2(0.0f), 9.0f, Rgb(0x5dff8a, 0.7f));
    } else {
        p.Fill(Shell(Circle(c, 56.0f), 3.0f), Rgb(0x000000, 0.6f));
    }
    book.Add(name, p);
}

void Knob(ArtBook& book) {
    Painter p(180, 180);
    Vec2 c(90.0f, 94.0f);
    SoftShadow(p, Circle(c, 70.0f), 10.0f, 12.0f, 0.55f);
    p.Fill(Circle(c, 74.0f), Rgb(0x1a0b10));
    p.Fill(Circle(c, 70.0f), RadialGradient(c + Vec2(-22, 26), 100.0f, Rgb(0xff8f7c), Rgb(0x8c0d1c)));
    p.Fill(Shell(Circle(c, 50.0f), 3.0f), Vec4(0, 0, 0, 0.25f));
    // The second circle is cut by the face so the highlight can't spill over the rim, and its fade
    // reaches zero before its lower edge.
    Shape shine = Intersect(Circle(c, 62.0f), Circle(c + Vec2(-10, 44), 44.0f));
    p.Fill(shine, LinearGradient(Vec2(0, c.y + 62), Vec2(0, c.y + 6),
                                 {{0.0f, Vec4(1, 1, 1, 0.6f)}, {1.0f, Vec4(1, 1, 1, 0.0f)}}));
    book.Add("gear_knob", p);
}

// A glowing arrow that points up and to the left, at the slot to pick next.
void Guide(ArtBook& book) {
    Painter p(150, 150);
    // The first point is the tip; y grows upwards here, so 128 is near the top.
    std::vector<Vec2> arrow = {{22, 128}, {92, 118}, {70, 96}, {128, 38}, {108, 18}, {50, 76}, {30, 56}};
    Shape shape = Polygon(arrow);
    p.Shadow(shape, Vec2(0.0f), 12.0f, Rgb(0xfff27a, 0.8f));
    // The larger dark shape goes first, so it shows only as an outline around the fill.
    p.Fill(Grow(shape, 5.0f), Rgb(0x3a2a00));
    GlossyFill(p, shape, Rgb(0xfffbd0), Rgb(0xffc21a), 0.3f);
    book.Add("guide", p);
}

}  // namespace

void PaintGearArt(ArtBook& book) {
    Groove(book);
    Slot(book, "gear_slot", false);
    Slot(book, "gear_slot_active", true);
    Knob(book);
    Guide(book);
}

}  // namespace art
