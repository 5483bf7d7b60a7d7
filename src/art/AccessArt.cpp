#include "art/ArtKit.h"

namespace art {
namespace {
const Vec2 C(56.0f);

// A wave above a flat line: motion calmed down.
Shape Calm() {
    Shape wave =
        Union(Arc(Vec2(38, 64), 16.0f, 8.0f, 0.0f, 180.0f, true), Arc(Vec2(70, 64), 16.0f, 8.0f, 180.0f, 360.0f, true));
    return Union(wave, Capsule(Vec2(20, 30), Vec2(92, 30), 5.0f));
}

// An arrow to a bar on the left: the controls on the left hand's side.
Shape LeftHand() {
    Shape head = Polygon({{26, 56}, {56, 86}, {56, 26}});
    return Union(Union(head, Capsule(Vec2(50, 56), Vec2(88, 56), 9.0f)), Capsule(Vec2(14, 22), Vec2(14, 90), 6.0f));
}

// A big letter A.
Shape BigLetter() {
    Shape legs = Polygon({{16, 14}, {48, 98}, {64, 98}, {96, 14}, {78, 14}, {56, 76}, {34, 14}});
    return Union(legs, Capsule(Vec2(38, 42), Vec2(74, 42), 6.0f));
}

// A ring filled with stripes: a cue told by its pattern, not its colour.
Shape Striped() {
    Shape stripes = Capsule(Vec2(16, 16), Vec2(96, 96), 5.0f);
    for (float d : {-28.0f, 28.0f}) stripes = Union(stripes, Capsule(Vec2(16 + d, 16 - d), Vec2(96 + d, 96 - d), 5.0f));
    return Union(Shell(Circle(C, 40.0f), 7.0f), Intersect(Circle(C, 34.0f), stripes));
}
}  // namespace

// The settings panel's icons of the options for more players.
void PaintAccessArt(ArtBook& book) {
    Symbol(book, "icon_motion", Calm());
    Symbol(book, "icon_left_hand", LeftHand());
    Symbol(book, "icon_text", BigLetter());
    Symbol(book, "icon_colour", Striped());
}

}  // namespace art
