/*
 * Lays out the timeslip panel as a tree of UI texts and stores pointers to them in a TimeslipCard
 * component on the panel itself. BuildTimeslipCard makes the panel first, because the helpers hang
 * their texts on it through a shared CardBuilder; each helper then fills one block: figures,
 * shifts, or nitro and jump. Captions get their words here, while value texts start empty and are
 * reached later through the stored pointers. Places are measured right and down from the card's
 * top left corner, or from a cell's corner inside a shift cell.
 */
#include "scenes/PlaySceneTimeslip.h"

#include <string>

#include "car/Timeslip.h"
#include "hud/PlayUI.h"
#include "hud/TimeslipCard.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudBuilder.h"

// Pictures the card asks the renderer for, by name:
//   panel    the dark glass of the card (nine-sliced)
namespace scenes {
namespace {

using eng::Vec2;
using Align = eng::HorizontalAlignment;

constexpr Vec2 CARD_SIZE{820.0f, 520.0f};
constexpr Vec2 CARD_FROM_CENTRE{0.0f, -100.0f};  // of the result card
constexpr float LEFT = 40.0f;
constexpr float ROW = 41.0f;
// Row n starts at 62 + 41 * n, so the last figures row, 5, starts at 267, just above the shift
// cells.
constexpr float FIRST_ROW = 62.0f;  // from the card's top, below the title
constexpr float TEXT = 30.0f;
constexpr float SMALL = 22.0f;
// Right edges of the columns: time, speed, best; the label starts at LEFT.
constexpr float TIME_RIGHT = 450.0f;
constexpr float SPEED_RIGHT = 620.0f;
constexpr float BEST_RIGHT = 790.0f;
// Width of a column's text box, reaching left from its right edge: the speed column spans 420 to
// 620. Neighbouring boxes overlap, so values must stay short enough to keep clear of each other.
constexpr float COLUMN = 200.0f;
// Three cells across end at 40 + 3 * 246 = 778, inside the card's 820. Two rows end at 306 + 2 *
// 64 = 434, above the nitro row at 446; a third would run into it.
constexpr Vec2 SHIFT_CELL{246.0f, 64.0f};
constexpr float SHIFTS_TOP = 306.0f;
constexpr float NITRO_TOP = 446.0f;
constexpr eng::Vec4 WHITE{1.0f};
constexpr eng::Vec4 GREY{0.72f, 0.77f, 0.86f, 1.0f};
constexpr eng::Vec4 TITLE_GOLD{1.0f, 0.84f, 0.2f, 1.0f};

struct CardBuilder {
    eng::Scene& scene;
    eng::GameObject& card;

    eng::Text& Label(eng::GameObject& parent, const std::string& name, const std::string& text, float size,
                     Vec2 topLeft, float width, Align align, eng::Vec4 color = WHITE) const {
        // Callers count y downwards, but the anchor helper takes up as positive, hence the minus:
        // the title's (40, 14) becomes (40, -14). The box is ROW high whatever the text size.
        eng::Text& label = *hud::AddText(
            scene, name, &parent, hud::TopLeft(Vec2(topLeft.x, -topLeft.y), Vec2(width, ROW)), text, size, color);
        label.horizontalAlignment = align;
        return label;
    }
    // A row's caption and its right-aligned columns, `top` below the card's top.
    eng::Text& Caption(const std::string& name, const std::string& text, float top) const {
        return Label(card, name + "Caption", text, TEXT, Vec2(LEFT, top), COLUMN + 60.0f, Align::Left, GREY);
    }
    eng::Text& Column(const std::string& name, float right, float top, float size = TEXT) const {
        return Label(card, name, "", size, Vec2(right - COLUMN, top), COLUMN, Align::Right);
    }
};

float RowTop(int row) { return FIRST_ROW + ROW * static_cast<float>(row); }

void BuildFigures(const CardBuilder& b, TimeslipCard& slip) {
    b.Caption("ZeroTo100", "0-100 km/h", RowTop(0));
    slip.zeroTo100 = &b.Column("ZeroTo100", TIME_RIGHT, RowTop(0));
    // Marks follow the 0-100 row, so mark i sits on row i + 1. The ramp is fixed at row 4, which
    // leaves room for three marks; raising MARK_ROWS means moving the rows below too.
    for (int i = 0; i < TimeslipCard::MARK_ROWS; ++i) {
        const std::string name = "Mark" + std::to_string(i);
        const auto index = static_cast<size_t>(i);
        b.Caption(name, Timeslip::MARKS[index].name, RowTop(i + 1));
        slip.markTimes[index] = &b.Column(name + "Time", TIME_RIGHT, RowTop(i + 1));
        slip.markSpeeds[index] = &b.Column(name + "Speed", SPEED_RIGHT, RowTop(i + 1));
    }
    b.Caption("Ramp", "RAMP", RowTop(4));
    slip.stripTime = &b.Column("RampTime", TIME_RIGHT, RowTop(4));
    slip.trapSpeed = &b.Column("RampSpeed", SPEED_RIGHT, RowTop(4));
    slip.stripBest = &b.Column("RampBest", BEST_RIGHT, RowTop(4), SMALL);
    // The one caption whose pointer is kept, so its wording can be changed after the build.
    slip.raceCaption = &b.Caption("Race", "RACE", RowTop(5));
    slip.raceTime = &b.Column("RaceTime", TIME_RIGHT, RowTop(5));
    slip.raceBest = &b.Column("RaceBest", BEST_RIGHT, RowTop(5), SMALL);
}

void BuildShifts(const CardBuilder& b, TimeslipCard& slip) {
    for (int i = 0; i < TimeslipCard::SHIFT_CELLS; ++i) {
        // Cells fill left to right, then down: i = 4 gives column 1, row 1, at (286, 370).
        const Vec2 at(LEFT + SHIFT_CELL.x * static_cast<float>(i % 3),
                      SHIFTS_TOP + SHIFT_CELL.y * static_cast<float>(i / 3));
        eng::GameObject& cell =
            *hud::Element(b.scene, "Shift" + std::to_string(i), &b.card, hud::TopLeft(Vec2(at.x, -at.y), SHIFT_CELL));
        TimeslipCard::ShiftCell& slot = slip.shiftCells[static_cast<size_t>(i)];
        slot.cell = &cell;
        // These places are relative to the cell, so hiding or moving a cell takes its three texts
        // along.
        slot.gears = &b.Label(cell, "Gears", "", 28.0f, Vec2(0.0f, 0.0f), 64.0f, Align::Left);
        slot.rating = &b.Label(cell, "Rating", "", 26.0f, Vec2(64.0f, 0.0f), SHIFT_CELL.x - 70.0f, Align::Left);
        slot.offset = &b.Label(cell, "Offset", "", SMALL, Vec2(0.0f, 30.0f), SHIFT_CELL.x - 10.0f, Align::Left, GREY);
        cell.SetActive(false);
    }
}

void BuildNitroAndJump(const CardBuilder& b, TimeslipCard& slip) {
    b.Caption("Nitro", "NITRO", NITRO_TOP);
    slip.nitro = &b.Label(b.card, "NitroCount", "", TEXT, Vec2(LEFT + 130.0f, NITRO_TOP), 360.0f, Align::Left);
    b.Label(b.card, "JumpCaption", "JUMP", TEXT, Vec2(540.0f, NITRO_TOP), 100.0f, Align::Left, GREY);
    slip.jumpPath = &b.Column("JumpPath", BEST_RIGHT, NITRO_TOP);
}

}  // namespace

void BuildTimeslipCard(PlaySceneParts& parts, eng::GameObject& resultCard) {
    eng::Image& glass =
        *hud::AddImage(parts.scene, "Timeslip", &resultCard, hud::Centered(CARD_FROM_CENTRE, CARD_SIZE), "panel");
    eng::GameObject& card = glass.Owner();
    auto* slip = card.AddComponent<TimeslipCard>();
    slip->card = &card;
    const CardBuilder b{parts.scene, card};
    b.Label(card, "Title", "TIMESLIP", 34.0f, Vec2(LEFT, 14.0f), 400.0f, Align::Left, TITLE_GOLD);
    BuildFigures(b, *slip);
    BuildShifts(b, *slip);
    BuildNitroAndJump(b, *slip);
    card.SetActive(false);
    // Without a HUD the card is still built and stays hidden, with no pointer leading to it from
    // there.
    if (parts.playUI) parts.playUI->timeslipCard = &card;
}

}  // namespace scenes
