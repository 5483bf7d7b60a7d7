#include "art/ArtKit.h"

namespace art {

namespace {

// An on/off switch: a rounded track, green when on, and a white knob at that end.
void Switch(ArtBook& book, const char* name, bool on) {
    Painter p(220, 110);
    Shape track = Box(Vec2(8.0f, 12.0f), Vec2(212.0f, 100.0f), 44.0f);
    SoftShadow(p, track, 3.0f, 6.0f, 0.35f);
    p.Fill(Grow(track, 3.0f), Rgb(0x1b1e2e));
    if (on)
        GlossyFill(p, track, Rgb(0x8ef25a), Rgb(0x2fb344), 0.25f);
    else
        GlossyFill(p, track, Rgb(0xb8c0cc), Rgb(0x6b7383), 0.25f);
    Vec2 knob(on ? 166.0f : 54.0f, 56.0f);
    SoftShadow(p, Circle(knob, 36.0f), 3.0f, 5.0f, 0.45f);
    GlossyFill(p, Circle(knob, 36.0f), Rgb(0xffffff), Rgb(0xd9e3f2), 0.0f);
    book.Add(name, p);
}

// The virtual stick: a see-through ring the knob moves in, and the knob.
void Stick(ArtBook& book) {
    Painter base(200, 200);
    Vec2 c(100.0f);
    base.Fill(Circle(c, 92.0f), Rgb(0x0d1426, 0.35f));
    base.Fill(Shell(Circle(c, 90.0f), 6.0f), Rgb(0xffffff, 0.7f));
    base.Fill(Shell(Circle(c, 60.0f), 2.0f), Rgb(0xffffff, 0.25f));
    book.Add("stick_base", base);
    Painter knob(100, 100);
    Vec2 k(50.0f, 52.0f);
    SoftShadow(knob, Circle(k, 40.0f), 4.0f, 5.0f, 0.45f);
    knob.Fill(Circle(k, 44.0f), Rgb(0x1b1e2e));
    GlossyFill(knob, Circle(k, 40.0f), Rgb(0x6fd0ff), Rgb(0x2272e6), 0.35f);
    book.Add("stick_knob", knob);
}

// The settings panel's row icons: a speaker for sound, a buzzing phone for vibration, a car in
// outline (see-through, as the ghost drives) for the ghost.
void RowIcons(ArtBook& book) {
    Vec2 c(56.0f);
    Shape speaker = Polygon({{14, 42}, {32, 42}, {56, 20}, {56, 92}, {32, 70}, {14, 70}});
    Shape waves =
        Union(Arc(Vec2(56, 56), 18.0f, 8.0f, -50.0f, 50.0f, true), Arc(Vec2(56, 56), 36.0f, 8.0f, -50.0f, 50.0f, true));
    Symbol(book, "icon_sound", Union(speaker, waves));
    Shape phone =
        Union(Shell(RoundedBox(c, Vec2(20.0f, 36.0f), 8.0f), 7.0f), Capsule(c + Vec2(-6, -26), c + Vec2(6, -26), 3.0f));
    auto buzz = [c](float side) {  // a zigzag beside the phone
        Vec2 x = c + Vec2(side * 38.0f, 0.0f);
        return Union(Capsule(x + Vec2(0, 20), x + Vec2(side * 6, 8), 3.5f),
                     Union(Capsule(x + Vec2(side * 6, 8), x + Vec2(0, -4), 3.5f),
                           Capsule(x + Vec2(0, -4), x + Vec2(side * 6, -16), 3.5f)));
    };
    Symbol(book, "icon_haptics", Union(phone, Union(buzz(-1.0f), buzz(1.0f))));
    Shape body = Union(RoundedBox(Vec2(56, 50), Vec2(46, 14), 8.0f), Polygon({{28, 60}, {40, 84}, {72, 84}, {88, 60}}));
    Shape wheels = Union(Circle(Vec2(30, 34), 11.0f), Circle(Vec2(82, 34), 11.0f));
    Symbol(book, "icon_ghost", Union(Shell(body, 6.0f), wheels));
}

}  // namespace

void PaintControlArt(ArtBook& book) {
    Switch(book, "switch_on", true);
    Switch(book, "switch_off", false);
    Stick(book);
    RowIcons(book);
}

}  // namespace art
