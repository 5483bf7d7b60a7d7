#pragma once
#include <string>

namespace eng {
class RecordReader;
}

// One car: the level of the same id races it.
struct CarDate {
    int id = 0;
    std::string name;
    // Forward gears, 1 to 6; the highest is the top gear, which never overheats.
    int GradeCount = 0;
    float brakeSpeed = 0.0f;

    void ReadFields(eng::RecordReader& reader);
};
