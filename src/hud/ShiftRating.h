#pragma once

struct CarRankData;

// How a shift is judged against the speed bands of the gear being left. The rating is made
// before the new gear is engaged, so it can still see which gear that was.
enum class ShiftRating { None, Good, Perfect, Late };

// `left` is the band record of the gear being left (none in neutral), `entered` that of the
// gear picked (none for neutral). A shift the entered gear will refuse (speed below its
// minSpeed) is not rated here: it gets the refused popup instead. Both edges of the left
// gear's right-switch window count as perfect.
ShiftRating RateShift(float speed, const CarRankData* left, const CarRankData* entered);

// "none", "good", "perfect" or "late", as the trace writes it.
const char* ShiftRatingName(ShiftRating rating);
