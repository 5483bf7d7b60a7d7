#include "art/ArtKit.h"

namespace art {
namespace {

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

// A solid disc beside an outlined triangle: cues told by their shapes, not their colours.
Shape Shapes() {
    Shape triangle = Polygon({{74, 86}, {104, 30}, {44, 30}});
    return Union(Circle(Vec2(34, 64), 22.0f), Shell(triangle, 7.0f));
}
}  // namespace

// The settings panel's icons of the options for more players.
void PaintAccessArt(ArtBook& book) {
    Symbol(book, "icon_motion", Calm());
    Symbol(book, "icon_left_hand", LeftHand());
    Symbol(book, "icon_text", BigLetter());
    Symbol(book, "icon_colour", Shapes());
}

}  // namespace art
