/*
 * Breaks UTF-8 text into lines, measures them and turns them into glyph quads, and finds font
 * sizes at which a text fits its space. SplitLines cuts at newlines and passes each paragraph to
 * WrapInto; measuring, fitting and layout all go through it and LineWidth, so a size found by
 * fitting breaks the same way when laid out at the same width. Font metrics are in units of the
 * font size and are scaled by it here.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace eng {

namespace {

using Line = std::vector<uint32_t>;

// Greedy wrap: a word that does not fit starts a new line; a single long word stays whole.
void WrapInto(const GlyphSet& glyphs, const Line& paragraph, float fontSize, float width, std::vector<Line>& out) {
    Line line, word;
    // Moves the pending word onto the current line, or breaks the line before it. The joined line
    // is measured as a whole so that kerning between the two parts counts. A width of zero or less
    // turns wrapping off.
    auto flushWord = [&]() {
        Line joined = line;
        joined.insert(joined.end(), word.begin(), word.end());
        if (!line.empty() && width > 0.0f && LineWidth(glyphs, joined, fontSize) > width) {
            while (!line.empty() && line.back() == ' ') line.pop_back();
            // The spaces at the break are gone by now; they would otherwise shift a right-aligned
            // or centred line.
            out.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        word.clear();
    };
    for (uint32_t cp : paragraph) {
        word.push_back(cp);
        if (cp == ' ') flushWord();
    }
    // The last word has no space after it to trigger the flush.
    flushWord();
    // Pushed even when empty, so a blank paragraph keeps its height and there is at least one
    // line, which lets callers subtract 1 from the count.
    out.push_back(line);
}

std::vector<Line> SplitLines(const GlyphSet& glyphs, const std::string& text, float fontSize, float width) {
    std::vector<Line> lines;
    Line paragraph;
    for (uint32_t cp : Utf8Codepoints(text)) {
        if (cp == '\n') {
            WrapInto(glyphs, paragraph, fontSize, width, lines);
            paragraph.clear();
        } else if (cp != '\r') {
            paragraph.push_back(cp);
        }
    }
    WrapInto(glyphs, paragraph, fontSize, width, lines);
    return lines;
}

float AlignedStart(float width, const Rect& rect, TextAlign align) {
    switch (align) {
        case TextAlign::Left: return rect.min.x;
        case TextAlign::Right: return rect.min.x + rect.size.x - width;
        case TextAlign::Center: break;
    }
    return rect.min.x + (rect.size.x - width) * 0.5f;
}

}  // namespace

float LineWidth(const GlyphSet& glyphs, const std::vector<uint32_t>& line, float fontSize) {
    float pen = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) pen += glyphs.Face().Kerning(line[i - 1], line[i]);
        pen += glyphs.Find(line[i]).advance;
    }
    return pen * fontSize;
}

float SizeToFit(const GlyphSet& glyphs, const std::string& text, float fontSize, float width) {
    float widest = 0.0f;
    // Width 0 keeps each paragraph on one line.
    for (const Line& line : SplitLines(glyphs, text, fontSize, 0.0f))
        widest = std::max(widest, LineWidth(glyphs, line, fontSize));
    // Line width grows in proportion to the font size, so one division is enough: a widest line of
    // 200 at size 40 must shrink to 30 to fit 150.
    return widest > width && width > 0.0f ? fontSize * width / widest : fontSize;
}

namespace {
// Width of the widest line and height of the block, wrapped to `width`.
Vec2 BlockSize(const GlyphSet& glyphs, const std::string& text, float fontSize, float width) {
    const Font& face = glyphs.Face();
    const std::vector<std::vector<uint32_t>> lines = SplitLines(glyphs, text, fontSize, width);
    float widest = 0.0f;
    for (const auto& line : lines) widest = std::max(widest, LineWidth(glyphs, line, fontSize));
    // Line spacing applies only between baselines; the first line's ascent and the last line's
    // descent complete the block.
    const float height = face.LineHeight() * fontSize * static_cast<float>(lines.size() - 1) +
                         (face.Ascent() - face.Descent()) * fontSize;
    return Vec2(widest, height);
}
}  // namespace

float SizeToFitBox(const GlyphSet& glyphs, const std::string& text, float fontSize, const Rect& rect) {
    if (!(rect.size.x > 0.0f && rect.size.y > 0.0f)) return fontSize;  // no box to keep it in
    const auto fits = [&](float size) {
        const Vec2 block = BlockSize(glyphs, text, size, rect.size.x);
        return block.x <= rect.size.x && block.y <= rect.size.y;
    };
    if (fits(fontSize)) return fontSize;
    // Wrapping changes with the size, so the largest size that fits is searched for.
    constexpr int STEPS = 14;
    // fitting holds the largest size tried that fits and tooLarge the smallest tried that does
    // not. Fourteen halvings narrow the gap to 1/16384 of fontSize. Returning fitting means the
    // result has passed the test, or is 0 if no tried size did.
    float fitting = 0.0f, tooLarge = fontSize;
    for (int step = 0; step < STEPS; ++step) {
        const float size = 0.5f * (fitting + tooLarge);
        (fits(size) ? fitting : tooLarge) = size;
    }
    return fitting;
}

float DrawnFontSize(const GlyphSet& glyphs, const HudText& text) {
    // Fitting the box takes precedence over fitting the width when both are set.
    if (text.fitBox) return SizeToFitBox(glyphs, text.text, text.fontSize, text.rect);
    return text.fitWidth ? SizeToFit(glyphs, text.text, text.fontSize, text.rect.size.x) : text.fontSize;
}

std::vector<GlyphQuad> LayoutText(const GlyphSet& glyphs, const std::string& text, float fontSize, const Rect& rect,
                                  TextAlign align, TextVAlign valign) {
    const Font& face = glyphs.Face();
    std::vector<Line> lines = SplitLines(glyphs, text, fontSize, rect.size.x);
    float lineHeight = face.LineHeight() * fontSize;
    float blockHeight = lineHeight * (lines.size() - 1) + (face.Ascent() - face.Descent()) * fontSize;
    float top = rect.min.y + rect.size.y;
    // A block 40 high in a rect from 0 to 100 gets its top at 70 and its bottom at 30.
    if (valign == TextVAlign::Middle) top = rect.min.y + (rect.size.y + blockHeight) * 0.5f;
    if (valign == TextVAlign::Bottom) top = rect.min.y + blockHeight;
    std::vector<GlyphQuad> quads;
    float baseline = top - face.Ascent() * fontSize;
    for (const Line& line : lines) {
        float pen = AlignedStart(LineWidth(glyphs, line, fontSize), rect, align);
        for (size_t i = 0; i < line.size(); ++i) {
            // These steps must add up to what LineWidth measures, or aligned lines end in the
            // wrong place.
            if (i > 0) pen += face.Kerning(line[i - 1], line[i]) * fontSize;
            const Glyph& glyph = glyphs.Find(line[i]);
            // A glyph with a negative slot draws nothing but still advances the pen.
            if (glyph.slot >= 0) {
                Vec2 origin(pen, baseline);
                quads.push_back(
                    {origin + glyph.planeMin * fontSize, origin + glyph.planeMax * fontSize, glyph.uvMin, glyph.uvMax});
            }
            pen += glyph.advance * fontSize;
        }
        // Y runs up, so the next line lies lower.
        baseline -= lineHeight;
    }
    return quads;
}

}  // namespace eng
