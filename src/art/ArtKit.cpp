/*
 * Shared painting helpers that give the pictures one look. They layer from back to front, usually
 * shadow, dark rim, body, then highlight, so the order of the fills matters: a later one covers an
 * earlier one. The y axis points up, so a shape's max.y is its top edge.
 */
#include "art/ArtKit.h"

namespace art {

// Takes corners where RoundedBox wants a centre and half extents: (4, 6) to (124, 42) becomes
// centre (64, 24) and half (60, 18).
Shape Box(Vec2 min, Vec2 max, float radius) { return RoundedBox((min + max) * 0.5f, (max - min) * 0.5f, radius); }

void SoftShadow(Painter& p, const Shape& shape, float drop, float blur, float alpha) {
    // y points up, so a positive drop moves the shadow down.
    p.Shadow(shape, Vec2(0.0f, -drop), blur, Vec4(0.0f, 0.0f, 0.0f, alpha));
}

void GlossyFill(Painter& p, const Shape& shape, Vec4 light, Vec4 dark, float gloss) {
    float top = shape.max.y, bottom = shape.min.y, middle = (top + bottom) * 0.5f;
    p.Fill(shape, LinearGradient(Vec2(0.0f, top), Vec2(0.0f, bottom), {{0.0f, light}, {1.0f, dark}}));
    if (gloss <= 0.0f) return;
    float inset = (top - bottom) * 0.08f;
    // The gloss is kept 8% of the height inside the edge, leaving a rim of the body colour. The
    // extra unit above `top` keeps the box's own edge off the shape.
    Shape upper = Intersect(Grow(shape, -inset), Box(Vec2(shape.min.x, middle), Vec2(shape.max.x, top + 1.0f), 0.0f));
    p.Fill(upper,
           LinearGradient(Vec2(0.0f, top), Vec2(0.0f, middle),
                          {{0.0f, Vec4(1.0f, 1.0f, 1.0f, gloss)}, {1.0f, Vec4(1.0f, 1.0f, 1.0f, gloss * 0.15f)}}));
}

void RaisedButton(Painter& p, Vec2 center, Vec2 half, float radius, uint32_t light, uint32_t dark, uint32_t lip) {
    // Face and base are each shorter than the button by the lip and shifted apart, so together
    // they fill exactly center ± half. With half.y 50 the lip is 8: the face spans -42 to 50 and
    // the base -50 to 42, which leaves 8 units of lip showing below.
    const float LIP = half.y * 0.16f;
    Shape face = RoundedBox(center + Vec2(0.0f, LIP * 0.5f), half - Vec2(0.0f, LIP * 0.5f), radius);
    Shape base = RoundedBox(center - Vec2(0.0f, LIP * 0.5f), half - Vec2(0.0f, LIP * 0.5f), radius);
    SoftShadow(p, base, 5.0f, 9.0f, 0.4f);
    p.Fill(Grow(Union(face, base), 3.0f), Rgb(0x1b1e2e, 0.9f));
    p.Fill(base, Rgb(lip));
    GlossyFill(p, face, Rgb(light), Rgb(dark), 0.4f);
    p.Fill(Shell(Grow(face, -3.0f), 2.0f), Vec4(1.0f, 1.0f, 1.0f, 0.18f));
}

void OutlinedWord(Painter& p, const Font& font, const std::string& text, float size, Vec2 center, Vec4 top, Vec4 bottom,
                  Vec4 outline, float outlineWidth) {
    // Room around the word for the outline and 12 units more.
    int padding = static_cast<int>(outlineWidth + 12.0f);
    Shape word = TextShape(font, text, size, center, padding);
    Shape rim = Grow(word, outlineWidth);
    SoftShadow(p, rim, size * 0.06f, 6.0f, 0.45f);
    p.Fill(rim, outline);
    // The padding is taken off again at both ends, so the gradient runs over the letters and not
    // over the empty margin.
    p.Fill(word, LinearGradient(Vec2(0.0f, word.max.y - padding), Vec2(0.0f, word.min.y + padding),
                                {{0.0f, top}, {1.0f, bottom}}));
    float middle = (word.min.y + word.max.y) * 0.5f;
    Shape shine = Intersect(Grow(word, -size * 0.03f), Box(Vec2(word.min.x, middle), word.max, 0.0f));
    p.Fill(shine, Vec4(1.0f, 1.0f, 1.0f, 0.22f));
}

void Lamp(Painter& p, Vec2 center, float radius, uint32_t color, bool lit) {
    Vec4 tint = Rgb(color);
    if (lit) p.Shadow(Circle(center, radius), Vec2(0.0f), radius * 0.45f, Vec4(Vec3(tint), 0.55f));
    p.Fill(Circle(center, radius + 4.0f), Rgb(0x0b0d14));
    // Lit, the core goes 55% of the way to white; unlit, only 18% of the tint is left in the core
    // and 10% at the edge.
    Vec4 core = lit ? glm::mix(tint, Vec4(1.0f), 0.55f) : glm::mix(tint, Rgb(0x10131c), 0.82f);
    Vec4 edge = lit ? tint : glm::mix(tint, Rgb(0x05060a), 0.9f);
    // The gradient's centre sits up and to the left, as if light fell from there.
    p.Fill(Circle(center, radius), RadialGradient(center + Vec2(-radius, radius) * 0.25f, radius * 1.2f, core, edge));
    Shape gloss = Intersect(Circle(center, radius * 0.86f), Circle(center + Vec2(0.0f, radius * 0.55f), radius * 0.7f));
    p.Fill(gloss, Vec4(1.0f, 1.0f, 1.0f, lit ? 0.35f : 0.12f));
}

void Symbol(ArtBook& book, const char* name, const Shape& shape) {
    Painter p(112, 112);
    SoftShadow(p, shape, 3.0f, 5.0f, 0.4f);
    p.Fill(Grow(shape, 4.0f), Rgb(0x1b1e2e));
    GlossyFill(p, shape, Rgb(0xffffff), Rgb(0xc9d3e6), 0.0f);
    book.Add(name, p);
}

}  // namespace art
