/*
 * Paints the icon in layers on a square canvas, so the order of the calls decides what covers
 * what: tile, dial, gear gate, then needle. Positions and lengths are written in units of a
 * 512-pixel tile, with y growing upwards, and go through one Layout, so a single drawing serves
 * each size. The finished pixels are turned from premultiplied to straight alpha as the last step.
 */
#include "packaging/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Painter.h"

namespace packaging {
namespace {

using eng::Vec2;
using eng::Vec4;

// The drawing is laid out on a 512-pixel tile and scaled; strokes keep a least width in
// pixels, so the small sizes stay readable.
class Layout {
public:
    // The float divisor matters: size 16 gives a scale of 0.03125, where whole-number division
    // would give 0 for anything below 512.
    explicit Layout(int size) : scale_(size / 512.0f) {}
    Vec2 At(float x, float y) const { return Vec2(x, y) * scale_; }
    float Len(float length) const { return length * scale_; }
    // At size 16 a stroke 8 units wide would come out at 0.25 pixels, so it is raised to 0.75.
    float Stroke(float width, float least = 0.75f) const { return std::max(width * scale_, least); }

private:
    float scale_;
};

// The dial sweeps from lower left (fraction 0) over the top to lower right (fraction 1).
float DialAngle(float fraction) { return 200.0f - 220.0f * fraction; }

void Tile(eng::Painter& p, const Layout& l) {
    const eng::Shape tile = eng::RoundedBox(l.At(256, 256), l.At(236, 236), l.Len(100));
    p.Fill(tile, eng::LinearGradient(l.At(0, 492), l.At(0, 20),
                                     {{0.0f, eng::Rgb(0x2a3550)}, {1.0f, eng::Rgb(0x0c101c)}}));
    // The negative growth moves the rim inwards from the tile's edge.
    p.Fill(eng::Shell(eng::Grow(tile, -l.Len(12)), l.Stroke(8)), eng::Rgb(0x8fb4ff, 0.35f));
}

void Dial(eng::Painter& p, const Layout& l, Vec2 hub) {
    const float radius = l.Len(158);
    const float width = l.Stroke(46, 3.0f);
    const float windowFrom = 0.56f;
    const float windowTo = 0.8f;
    // Angles fall as fractions rise, so each arc passes its higher fraction first to run from the
    // smaller angle to the larger: here from 76.8 degrees (0.56) to 200 (0).
    p.Fill(eng::Arc(hub, radius, width, DialAngle(windowFrom), DialAngle(0.0f), false), eng::Rgb(0xdde8ff, 0.9f));
    p.Fill(eng::Arc(hub, radius, width, DialAngle(windowTo), DialAngle(windowFrom), false), eng::Rgb(0x3cf07a));
    p.Fill(eng::Arc(hub, radius, width, DialAngle(1.0f), DialAngle(windowTo), false), eng::Rgb(0xff3b30));
}

void Needle(eng::Painter& p, const Layout& l, Vec2 hub) {
    // Fraction 0.68 is the middle of the green window from 0.56 to 0.8, at 50.4 degrees. Move it
    // along with the window in Dial.
    const float angle = glm::radians(DialAngle(0.68f));
    const Vec2 dir(std::cos(angle), std::sin(angle));
    // A quarter turn from dir, so the blade's base lies across the hub and its tip points along
    // dir.
    const Vec2 side(-dir.y, dir.x);
    const float half = l.Stroke(16, 1.0f);
    const eng::Shape blade = eng::Polygon({hub + side * half, hub - side * half, hub + dir * l.Len(178)});
    // The grown blade goes down first, and what the red one leaves uncovered is its dark outline.
    p.Fill(eng::Grow(blade, l.Stroke(5)), eng::Rgb(0x3a0008));
    p.Fill(blade, eng::Rgb(0xff2a1a));
    p.Fill(eng::Circle(hub, l.Len(40)), eng::Rgb(0x06070b));
    // At can serve for an offset here because it only scales and adds no origin.
    p.Fill(eng::Circle(hub, l.Len(34)), eng::RadialGradient(hub + l.At(-10, 10), l.Len(44), eng::Rgb(0xc7cfdd),
                                                            eng::Rgb(0x3a4150)));
    p.Fill(eng::Circle(hub, l.Len(12)), eng::Rgb(0xff2a1a));
}

// The H of the gear gate, with the lever in the top right slot.
void GearGate(eng::Painter& p, const Layout& l) {
    const float stroke = l.Stroke(13);
    const Vec4 groove = eng::Rgb(0xdde8ff, 0.85f);
    for (float x : {176.0f, 256.0f, 336.0f}) p.Fill(eng::Capsule(l.At(x, 62), l.At(x, 138), stroke), groove);
    p.Fill(eng::Capsule(l.At(176, 100), l.At(336, 100), stroke), groove);
    p.Fill(eng::Circle(l.At(336, 138), l.Len(26)), eng::Rgb(0x06070b));
    p.Fill(eng::Circle(l.At(336, 138), l.Len(20)), eng::Rgb(0x3cf07a));
}

// The painter keeps premultiplied colour; a PNG holds straight colour.
eng::PixelImage Straight(eng::PixelImage image) {
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const int alpha = image.rgba[i + 3];
        // Fully clear pixels are left as they are, since the division below would be by zero.
        if (alpha == 0) continue;
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. The cap keeps a colour larger than its alpha from wrapping around in a byte.
        for (size_t c = 0; c < 3; ++c)
            image.rgba[i + c] = static_cast<uint8_t>(std::min(255, (image.rgba[i + c] * 255 + alpha / 2) / alpha));
    }
    return image;
}

}  // namespace

eng::PixelImage AppIcon(int size) {
    eng::Painter p(size, size);
    const Layout l(size);
    // Dial and needle share this point, so the needle turns about the dial's centre.
    const Vec2 hub = l.At(256, 214);
    Tile(p, l);
    Dial(p, l, hub);
    GearGate(p, l);
    Needle(p, l, hub);
    return Straight(p.Finish());
}

}  // namespace packaging
