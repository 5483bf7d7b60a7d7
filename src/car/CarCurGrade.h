#pragma once
#include <cstdint>

// The engaged gear: Grade_0 is neutral (no drive); a car uses gears up to its
// CarDate::GradeCount, which is its top gear.
enum class CarCurGrade : int32_t {
    Grade_0 = 0,
    Grade_1 = 1,
    Grade_2 = 2,
    Grade_3 = 3,
    Grade_4 = 4,
    Grade_5 = 5,
    Grade_6 = 6,
};
