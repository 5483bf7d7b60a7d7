#pragma once
#include <functional>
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

// Collects the pictures a group of painters makes at load, with the font their words are set in.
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

// One group of pictures, painted into its own book. The renderer knows no picture by name:
// the game hands it its groups at start, and they join the atlas in the order given.
using PaintArt = std::function<void(ArtBook&)>;

}  // namespace eng
