#pragma once
#include <optional>
#include <string>

namespace app {

// One race of the balance table: one level raced by one autoplay player, as its trace tells it.
struct BalanceRow {
    int level = 0;
    int gears = 0;    // GradeCount of the level's car
    std::string car;  // its name
    std::string player;
    bool won = false;
    bool blowup = false;
    std::optional<double> raceSeconds;  // game time from the green light to the result panel
    std::optional<double> rampKmh;      // forward speed at the ramp
    int jumpPath = 0;                   // 1, 2 or 3; 0 without a ramp
    int perfect = 0;                    // shift ratings
    int good = 0;
    int late = 0;
    int nitro = 0;  // charges fired on the perform stretch
    int money = 0;  // wallet after the race was left
    // From the accepted shift into the car's top gear to the ramp; none without both.
    std::optional<double> topGearSeconds;
};

// Fills a row from the trace events of one race, one JSON line at a time. Only the first
// result counts: the race is over once a result panel shows. The row's gears must be set
// before, to tell the top gear.
class BalanceRowReader {
public:
    explicit BalanceRowReader(BalanceRow& row) : row_(row) {}

    // A line that is not a JSON object, or an event the table does not use, changes nothing.
    void Line(const std::string& line);

private:
    void TopGear(const std::optional<double>& gear, const std::optional<double>& t);

    BalanceRow& row_;
    std::optional<double> green_;
    std::optional<double> inTopGearFrom_;  // while the top gear is engaged
    bool over_ = false;
};

}  // namespace app
