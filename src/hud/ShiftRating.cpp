/*
 * Rates a shift by testing the speed against the bands of the gear being left, once the entered
 * gear is known to accept it.
 */
#include "hud/ShiftRating.h"

#include "data/CarRankData.h"

ShiftRating RateShift(float speed, const CarRankData* left, const CarRankData* entered) {
    if (!entered || !left) return ShiftRating::None;
    if (!entered->AcceptsShiftAt(speed)) return ShiftRating::None;
    // Tested before Good and Late because the bands share their edges: a speed exactly at
    // minRightSwitchSpeed or maxRightSwitchSpeed fits two tests, and the first one wins.
    if (speed >= left->minRightSwitchSpeed && speed <= left->maxRightSwitchSpeed) return ShiftRating::Perfect;
    if (speed >= left->minSpeed && speed <= left->minRightSwitchSpeed) return ShiftRating::Good;
    if (speed >= left->maxRightSwitchSpeed) return ShiftRating::Late;
    return ShiftRating::None;
}

const char* ShiftRatingName(ShiftRating rating) {
    switch (rating) {
        case ShiftRating::Good: return "good";
        case ShiftRating::Perfect: return "perfect";
        case ShiftRating::Late: return "late";
        case ShiftRating::None: break;
    }
    return "none";
}
