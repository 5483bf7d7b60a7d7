#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace eng {
class Text;
}
struct LevelBests;
struct TimeslipFigures;

// The timeslip of the race just ended, on a card of the result panel: the times at 100 km/h
// and at the strip's marks, the ramp, the shifts with their ratings and how far each fell
// from its window, the nitro, the jump path and the race time, with "NEW BEST" beside a time
// that beat the level's best (else the best to beat). A figure the race did not reach reads
// "-". The card's object is switched on by Show; the scene lays it out clear of the panel's
// buttons.
class TimeslipCard : public eng::Component {
public:
    static constexpr const char* NEW_BEST = "NEW BEST";
    static constexpr const char* NOT_REACHED = "-";
    static constexpr int MARK_ROWS = 3;
    static constexpr int SHIFT_CELLS = 6;

    // One shift's cell: the gears, the rating and the offset from the window.
    struct ShiftCell {
        eng::Ref<eng::GameObject> cell;
        eng::Ref<eng::Text> gears;
        eng::Ref<eng::Text> rating;
        eng::Ref<eng::Text> offset;
    };

    eng::Ref<eng::GameObject> card;
    eng::Ref<eng::Text> zeroTo100;
    std::array<eng::Ref<eng::Text>, MARK_ROWS> markTimes;
    std::array<eng::Ref<eng::Text>, MARK_ROWS> markSpeeds;
    eng::Ref<eng::Text> stripTime;
    eng::Ref<eng::Text> trapSpeed;
    eng::Ref<eng::Text> stripBest;
    std::array<ShiftCell, SHIFT_CELLS> shiftCells;
    eng::Ref<eng::Text> nitro;
    eng::Ref<eng::Text> jumpPath;
    eng::Ref<eng::Text> raceCaption;
    eng::Ref<eng::Text> raceTime;
    eng::Ref<eng::Text> raceBest;

    void Show(const TimeslipFigures& figures, const LevelBests& bests);

    // Seconds to the millisecond: "6.904", and "6.904 s".
    static std::string DecimalText(double seconds);
    static std::string SecondsText(double seconds);
    // Whole km/h, truncated as the speedometer shows them: "172 km/h".
    static std::string SpeedText(float kmh);
    // "+85 ms" late, "-120 ms" early, "0 ms" inside the window.
    static std::string OffsetText(int ms);
    static eng::Vec4 RatingColor(const std::string& rating);

private:
    void ShowMarks(const TimeslipFigures& figures);
    void ShowShifts(const TimeslipFigures& figures);
    void ShowRace(const TimeslipFigures& figures, const LevelBests& bests);
};
