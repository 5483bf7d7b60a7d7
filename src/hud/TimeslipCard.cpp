/*
 * Fills the result card from one race's figures and the level's bests. Show switches the card on
 * and writes each section in turn, handing the marks, shifts and race rows to their own methods.
 * The file-local helpers skip text references that are not set, and turn absent figures into a
 * dash or a blank. Each call overwrites or hides what an earlier one left.
 */
#include "hud/TimeslipCard.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "car/Timeslip.h"
#include "data/PersonalBests.h"
#include "hud/WholeNumber.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

constexpr eng::Vec4 PERFECT_GREEN{0.43f, 0.86f, 0.35f, 1.0f};
constexpr eng::Vec4 GOOD_YELLOW{1.0f, 0.8f, 0.25f, 1.0f};
constexpr eng::Vec4 LATE_RED{1.0f, 0.42f, 0.36f, 1.0f};
constexpr eng::Vec4 PLAIN_GREY{0.72f, 0.77f, 0.86f, 1.0f};
constexpr eng::Vec4 BEST_GOLD{1.0f, 0.84f, 0.2f, 1.0f};

void Set(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void Set(const eng::Ref<eng::Text>& text, const std::string& value, eng::Vec4 color) {
    if (!text) return;
    text->text = value;
    text->SetColor(color);
}

std::string Seconds(const std::optional<double>& seconds) {
    return seconds ? TimeslipCard::SecondsText(*seconds) : TimeslipCard::NOT_REACHED;
}

// "NEW BEST" when the race set it, the best to beat when there is one.
void ShowBest(const eng::Ref<eng::Text>& text, bool isNew, const std::optional<int32_t>& bestMs) {
    // A new best wins over the stored one, so the line never shows both. A best of 6904 ms reads
    // "BEST 6.904"; dividing by 1000.0 rather than 1000 keeps the fraction.
    if (isNew)
        Set(text, TimeslipCard::NEW_BEST, BEST_GOLD);
    else if (bestMs)
        Set(text, "BEST " + TimeslipCard::DecimalText(*bestMs / 1000.0), PLAIN_GREY);
    else
        Set(text, "");
}

// The shifts worth a cell: every pick out of a forward gear, and a refused one out of neutral.
std::vector<const TimeslipShift*> ShiftsShown(const TimeslipFigures& figures) {
    // Holds pointers into figures.shifts, so the list must not outlive the figures or a change to
    // their shifts.
    std::vector<const TimeslipShift*> shown;
    for (const TimeslipShift& shift : figures.shifts)
        if (shift.from != 0 || !shift.accepted) shown.push_back(&shift);
    return shown;
}

std::string RatingWord(const TimeslipShift& shift) {
    if (shift.rating == "perfect") return "PERFECT";
    if (shift.rating == "good") return "GOOD";
    if (shift.rating == "late") return "LATE";
    if (shift.rating == "refused") return "REFUSED";
    // Reached by a shift with no rating: a pick of neutral is named, and a pick of another gear
    // gets a dash.
    return shift.gear == 0 ? "NEUTRAL" : "-";
}

}  // namespace

std::string TimeslipCard::DecimalText(double seconds) {
    char text[32];
    // Rounded to whole milliseconds first, halves away from zero: 0.0625 becomes 63 ms and prints
    // "0.063", where formatting the exact tie directly could give "0.062".
    std::snprintf(text, sizeof text, "%.3f", std::round(seconds * 1000.0) / 1000.0);
    return text;
}

std::string TimeslipCard::SecondsText(double seconds) { return DecimalText(seconds) + " s"; }

std::string TimeslipCard::SpeedText(float kmh) { return hud::WholeNumberText(kmh) + " km/h"; }

std::string TimeslipCard::OffsetText(int ms) {
    char text[24];
    std::snprintf(text, sizeof text, "%+d ms", ms);
    // The plus flag would print zero as "+0 ms", so zero has its own text.
    return ms == 0 ? "0 ms" : text;
}

eng::Vec4 TimeslipCard::RatingColor(const std::string& rating) {
    if (rating == "perfect") return PERFECT_GREEN;
    if (rating == "good") return GOOD_YELLOW;
    if (rating == "late" || rating == "refused") return LATE_RED;
    return PLAIN_GREY;
}

void TimeslipCard::Show(const TimeslipFigures& figures, const LevelBests& bests) {
    if (card) card->SetActive(true);
    Set(zeroTo100, Seconds(figures.zeroTo100));
    ShowMarks(figures);
    Set(stripTime, Seconds(figures.stripSeconds));
    // Left blank, not dashed, when there is no trap speed.
    Set(trapSpeed, figures.trapKmh ? SpeedText(*figures.trapKmh) : "");
    ShowBest(stripBest, bests.newStrip, bests.stripMs);
    ShowShifts(figures);
    Set(nitro, std::to_string(figures.nitroEarned) + " earned, " + std::to_string(figures.nitroFired) + " fired");
    Set(jumpPath, figures.jumpPath > 0 ? "path " + std::to_string(figures.jumpPath) : NOT_REACHED);
    ShowRace(figures, bests);
}

void TimeslipCard::ShowMarks(const TimeslipFigures& figures) {
    for (int row = 0; row < MARK_ROWS; ++row) {
        const auto index = static_cast<size_t>(row);
        // With two splits, rows 0 and 1 are filled and row 2 shows a dash with no speed. Splits
        // past the last row are not shown.
        const bool reached = index < figures.splits.size();
        Set(markTimes[index], reached ? SecondsText(figures.splits[index].seconds) : NOT_REACHED);
        Set(markSpeeds[index], reached ? SpeedText(figures.splits[index].kmh) : "");
    }
}

void TimeslipCard::ShowShifts(const TimeslipFigures& figures) {
    const std::vector<const TimeslipShift*> shown = ShiftsShown(figures);
    for (size_t i = 0; i < shiftCells.size(); ++i) {
        const ShiftCell& cell = shiftCells[i];
        // Cells beyond the list are hidden, which also clears away those of a longer earlier list.
        // With eight shifts to show, the first six get cells and the last two are dropped.
        if (cell.cell) cell.cell->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        const TimeslipShift& shift = *shown[i];
        // Leaving second for neutral reads "2-N"; a refused pick of first out of neutral reads
        // "0-1".
        Set(cell.gears, std::to_string(shift.from) + "-" + (shift.gear == 0 ? "N" : std::to_string(shift.gear)));
        Set(cell.rating, RatingWord(shift), RatingColor(shift.rating));
        // The test is whether an offset exists, not whether it is zero: an offset of 0 still
        // prints "0 ms" after the speed, while a shift without one shows the speed alone.
        Set(cell.offset, shift.ms ? SpeedText(shift.kmh) + "  " + OffsetText(*shift.ms) : SpeedText(shift.kmh));
    }
}

void TimeslipCard::ShowRace(const TimeslipFigures& figures, const LevelBests& bests) {
    if (figures.won) {
        Set(raceCaption, "RACE");
        Set(raceTime, Seconds(figures.raceSeconds));
        ShowBest(raceBest, bests.newRace, bests.raceMs);
    } else {
        Set(raceCaption, "BLOWN AT");
        Set(raceTime, Seconds(figures.blownSeconds));
        // A lost race has no best line, so any text from an earlier win is cleared.
        Set(raceBest, "");
    }
}
