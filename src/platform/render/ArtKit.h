#pragma once
#include <string>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/Painter.h"

namespace eng {

// A painted HUD picture with its nine-slice border (left, bottom, right, top pixels; zero
// when the picture only scales).
struct PictureArt {
    std::string name;
    PixelImage image;
    Vec4 border{0.0f};
};

// Collects the pictures painted at load, with the font their words are set in.
class ArtBook {
public:
    explicit ArtBook(const Font& bold) : bold_(&bold) {}
    const Font& Bold() const { return *bold_; }
    void Add(const std::string& name, const Painter& painter, Vec4 border = Vec4(0.0f));
    std::vector<PictureArt> Take() { return std::move(pictures_); }

private:
    const Font* bold_;
    std::vector<PictureArt> pictures_;
};

// The shared look: soft shadows, glossy bodies, outlined words.
Shape Box(Vec2 min, Vec2 max, float radius);
void SoftShadow(Painter& p, const Shape& shape, float drop = 6.0f, float blur = 10.0f, float alpha = 0.35f);
// A vertical gradient from light (top) to dark (bottom) with a gloss on its upper half.
void GlossyFill(Painter& p, const Shape& shape, Vec4 light, Vec4 dark, float gloss = 0.35f);
// A raised button: shadow, darker lip below, outline, glossy face.
void RaisedButton(Painter& p, Vec2 center, Vec2 half, float radius, uint32_t light, uint32_t dark, uint32_t lip);
// A word with a drop shadow, an outline and a vertical gradient from top to bottom.
void OutlinedWord(Painter& p, const Font& font, const std::string& text, float size, Vec2 center, Vec4 top,
                  Vec4 bottom, Vec4 outline, float outlineWidth);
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

}  // namespace eng
