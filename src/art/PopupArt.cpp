/*
 * Paints one picture for each row of the POPUPS table, a large outlined word over a soft glow and
 * streaks. PaintPopupArt walks the table and Popup draws the layers from back to front, ending
 * with the word. A new verdict in the same look needs just a new row.
 */
#include <cmath>

#include "art/ArtKit.h"

namespace art {

namespace {

struct PopupStyle {
    const char* name;
    const char* word;
    uint32_t top, bottom, outline, glow;
};

constexpr PopupStyle POPUPS[] = {
    {"popup_perfect", "PERFECT", 0xfffbd0, 0xffb01a, 0x5a1a7a, 0xffd84a},
    {"popup_good", "GOOD", 0xeaffd0, 0x3fd84a, 0x0d3a2a, 0x7aff6a},
    {"popup_late", "LATE", 0xffe6c0, 0xff7a1a, 0x4a1200, 0xff9a3a},
    {"popup_stopped", "STOPPED", 0xffd6d0, 0xe8231c, 0x2a0508, 0xff3a30},
};

// Speed streaks behind the word give the popup its punch.
void Streaks(Painter& p, Vec2 c, Vec4 color) {
    const float ROWS[] = {-46.0f, -16.0f, 18.0f, 48.0f};
    // Odd rows are longer, and each row starts 10 further out than the one before. The last begins
    // at 360 - 290 = 70, still on the canvas.
    for (size_t i = 0; i < std::size(ROWS); ++i) {
        float length = 150.0f + 40.0f * static_cast<float>(i % 2);
        Vec2 left = c + Vec2(-260.0f - 10.0f * i, ROWS[i]), right = c + Vec2(260.0f + 10.0f * i, ROWS[i]);
        p.Fill(Capsule(left, left + Vec2(length * 0.45f, 0.0f), 5.0f), color);
        p.Fill(Capsule(right - Vec2(length * 0.45f, 0.0f), right, 5.0f), color);
    }
}

void Popup(ArtBook& book, const PopupStyle& style) {
    Painter p(720, 240);
    Vec2 c(360.0f, 122.0f);
    Vec4 glow = Rgb(style.glow);
    // The glow colour is reused with a low alpha of its own, so it stays behind the streaks at
    // 0.75.
    p.Shadow(Box(c - Vec2(200.0f, 30.0f), c + Vec2(200.0f, 30.0f), 30.0f), Vec2(0.0f), 45.0f, Vec4(Vec3(glow), 0.35f));
    Streaks(p, c, Vec4(Vec3(glow), 0.75f));
    // Going through std::string compares the text; comparing the two pointers would compare
    // addresses.
    if (std::string(style.name) == "popup_perfect") {
        for (Vec2 at : {c + Vec2(-300.0f, 70.0f), c + Vec2(300.0f, -60.0f)}) {
            Shape star = Star(at, 26.0f, 11.0f, 5);
            p.Fill(Grow(star, 3.0f), Rgb(style.outline));
            p.Fill(star, Rgb(0xfff3a0));
        }
    }
    OutlinedWord(p, book.Bold(), style.word, 128.0f, c, Rgb(style.top), Rgb(style.bottom), Rgb(style.outline), 9.0f);
    book.Add(style.name, p);
}

}  // namespace

void PaintPopupArt(ArtBook& book) {
    for (const PopupStyle& style : POPUPS) Popup(book, style);
}

}  // namespace art
