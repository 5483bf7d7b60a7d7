#pragma once
#include <string>
#include <vector>

#include "platform/render/ArtBook.h"
#include "platform/render/Font.h"
#include "platform/render/Painter.h"
#include "platform/render/Shape.h"

// The game's pictures, painted on the CPU with the engine's painter and handed to the
// renderer at start (GameArt.h).
namespace art {

using eng::ArtBook;
using eng::Font;
using eng::Painter;
using eng::Shape;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

using eng::Arc;
using eng::Capsule;
using eng::Circle;
using eng::Grow;
using eng::Intersect;
using eng::LinearGradient;
using eng::Move;
using eng::Polygon;
using eng::RadialGradient;
using eng::Rgb;
using eng::RoundedBox;
using eng::Shell;
using eng::Star;
using eng::Subtract;
using eng::TextShape;
using eng::Union;

// The shared look: soft shadows, glossy bodies, outlined words.
Shape Box(Vec2 min, Vec2 max, float radius);
void SoftShadow(Painter& p, const Shape& shape, float drop = 6.0f, float blur = 10.0f, float alpha = 0.35f);
// A vertical gradient from light (top) to dark (bottom) with a gloss on its upper half.
void GlossyFill(Painter& p, const Shape& shape, Vec4 light, Vec4 dark, float gloss = 0.35f);
// A raised button: shadow, darker lip below, outline, glossy face.
void RaisedButton(Painter& p, Vec2 center, Vec2 half, float radius, uint32_t light, uint32_t dark, uint32_t lip);
// A word with a drop shadow, an outline and a vertical gradient from top to bottom.
void OutlinedWord(Painter& p, const Font& font, const std::string& text, float size, Vec2 center, Vec4 top, Vec4 bottom,
                  Vec4 outline, float outlineWidth);
// A white symbol with a dark rim on a 112 x 112 picture, for icons over buttons.
void Symbol(ArtBook& book, const char* name, const Shape& shape);
// A round lamp of colour; unlit lamps are dark glass with a faint tint.
void Lamp(Painter& p, Vec2 center, float radius, uint32_t color, bool lit);

void PaintPanels(ArtBook& book);
void PaintGearArt(ArtBook& book);
void PaintGaugeArt(ArtBook& book);
void PaintIconArt(ArtBook& book);
void PaintPopupArt(ArtBook& book);
void PaintControlArt(ArtBook& book);
void PaintAccessArt(ArtBook& book);

}  // namespace art
