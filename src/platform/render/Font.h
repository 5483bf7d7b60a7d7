#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Shape.h"

namespace eng {

std::vector<uint32_t> Utf8Codepoints(const std::string& text);

// The signed distance field of one glyph: pixels of the glyph at a chosen size with a
// margin of padding pixels, negative inside, clamped to ±padding.
struct GlyphField {
    int width = 0;
    int height = 0;
    Vec2 offset{0.0f};            // bottom-left corner relative to the pen on the baseline, Y up
    std::vector<float> distance;  // rows from the top down
};

// A TrueType font read through stb_truetype. Metrics are in em units (1 = the font size).
class Font {
public:
    static std::unique_ptr<Font> Load(const std::string& path, std::string* error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative, below the baseline
    float LineHeight() const { return ascent_ - descent_ + lineGap_; }
    bool HasGlyph(uint32_t codepoint) const;
    float Advance(uint32_t codepoint) const;
    float Kerning(uint32_t left, uint32_t right) const;
    GlyphField Field(uint32_t codepoint, float pixelSize, int padding) const;
    // The font file as read, for a key of what is made from it.
    std::span<const unsigned char> Bytes() const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    float ascent_ = 0.8f;
    float descent_ = -0.2f;
    float lineGap_ = 0.0f;
};

// A line of text as one shape, for painting words into pictures: centred on its ink at
// center, pixelSize pixels to the em. Distances reach at most padding pixels outside.
Shape TextShape(const Font& font, const std::string& text, float pixelSize, Vec2 center, int padding);

}  // namespace eng
