#pragma once
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/GlyphSet.h"

namespace eng {

// One glyph's quad in layout units (Y up) with its atlas coordinates.
struct GlyphQuad {
    Vec2 min{0.0f}, max{0.0f};
    Vec2 uvMin{0.0f}, uvMax{0.0f};
};

// Lays text out inside rect: lines break at '\n' and, when the rect has a width, between
// words that would overflow it; each line is aligned, and the block placed vertically.
std::vector<GlyphQuad> LayoutText(const GlyphSet& glyphs, const std::string& text, float fontSize, const Rect& rect,
                                  TextAlign align, TextVAlign valign);
float LineWidth(const GlyphSet& glyphs, const std::vector<uint32_t>& line, float fontSize);
// The font size at which every line of the text, as its '\n' breaks it, fits `width`: fontSize
// itself when they already do.
float SizeToFit(const GlyphSet& glyphs, const std::string& text, float fontSize, float width);
// The largest size, at most fontSize, at which the text wrapped to the rect's width fits it
// both ways: no line wider, the block of lines no taller.
float SizeToFitBox(const GlyphSet& glyphs, const std::string& text, float fontSize, const Rect& rect);
// The size a HUD text is drawn at, after its fitting.
float DrawnFontSize(const GlyphSet& glyphs, const HudText& text);

}  // namespace eng
