#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

// The first level of the shipped table whose car (the car of the same id) has `gradeCount`
// gears, so that tests pick a car by what they need of it rather than by level number, which
// the balance of the table may change. 0 when there is none.
inline int ShippedLevelWithGears(int gradeCount) {
    std::ifstream in(std::string(SHIFTLINE_SOURCE_ASSETS) + "/game_data.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object()) return 0;
    for (const nlohmann::json& car : table.value("carDatas", nlohmann::json::array()))
        if (car.value("GradeCount", 0) == gradeCount) return car.value("id", 0);
    return 0;
}
