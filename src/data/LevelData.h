#pragma once
#include <string>

namespace eng {
class RecordReader;
}

// One level of the table; level number N races the level whose id is N.
struct LevelData {
    int id = 0;
    int showAd = 0;
    int carId = 0;
    // The place (scenes/place.json) the level is raced in; empty: the first place.
    std::string place;

    void ReadFields(eng::RecordReader& reader);
};
