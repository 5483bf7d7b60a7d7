#pragma once
#include <string>

#include "car/Timeslip.h"
#include "platform/core/Component.h"

// Times the race for its timeslip, on the player's car object: from green it takes the car's
// distance from the line and its speed after every physics step of the strip, hears the
// shifts from the gear panel and the ramp from the car controller, and counts the steps to
// the end of the run-out or the blow-up. It only watches: nothing of the race reads it.
class TimeslipMeter : public eng::Component {
public:
    // The meter on the race's car, or null.
    static TimeslipMeter* OfRace();

    // A pick of gear slot `gear` out of gear `from`, rated `rating` at `kmh` (see
    // TimeslipShift); the window is looked up here.
    void NoteShift(int from, int gear, bool accepted, float kmh, const std::string& rating);
    // The car controller at the ramp marker, before it takes the car off its wheels: the speed
    // along the strip the car leaves it with.
    void NoteRamp(float trapKmh);
    // The timeslip so far. A race that has not ended by the result panel ends with it.
    const TimeslipFigures& Figures(bool won);

    void FixedUpdate() override;

private:
    double Now() const;
    float Metres() const;
    float Kmh() const;
    void CountNitro();
    void NoteEnd();

    Timeslip slip_;
    bool going_ = false;
    float lineZ_ = 0.0f;  // the car's z at green
    long steps_ = 0;      // physics steps since green
    int heldNitro_ = 0;
    int earned_ = 0;
    int fired_ = 0;
};
