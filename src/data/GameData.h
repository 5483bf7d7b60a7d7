#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/AdsConfig.h"
#include "data/CarDate.h"
#include "data/CarRankData.h"
#include "data/LevelData.h"
#include "data/Multiple.h"

// The configuration table "game_data": levels, cars, per-gear speed bands. The arrays keep
// every record in file order; the dictionaries, built by Init(), map each key to the last
// record that has it. Nothing changes the table after Init().
struct GameData {
    static constexpr int MAX_GRADE = 6;

    std::vector<LevelData> levels;
    AdsConfig adsConfig;
    std::map<int, LevelData> levelDict;
    // Largest value of adsConfig.retryAdSeq; a value in the file is a floor for it.
    int maxRetryAdSeqId = 0;
    std::vector<CarRankData> carRankDatas;
    std::map<int, CarRankData> carRankDatasDict;
    std::vector<CarDate> carDatas;
    std::map<int, CarDate> carDatesDict;
    std::vector<Multiple> multiples;
    std::map<int, Multiple> multiplesDict;

    // levels, adsConfig (with retryAdSeq), carRankDatas, carDatas and multiples are required.
    void ReadFields(eng::RecordReader& reader);
    void Init();
    // The speed bands of gear `gear`, or null when the table has no record for it or the record
    // lacks one of the four acceleration factors the gear drives from. Needs Init() first.
    const CarRankData* GearBands(int gear) const;
    // The level at position curLevel - 1, or FakeLevelData when there is none.
    LevelData GetLevelData(int curLevel) const;
    // A level record with every field 0.
    LevelData FakeLevelData(int curLevel) const;
    // Throws GameDataError (naming `file`) unless a race can run on the table: at least one
    // level and one car, every car's gears 1..GradeCount (1 to 6) with a speed band record,
    // every band record with four acceleration factors and its speeds in ascending order.
    // Needs Init() first.
    void Validate(const std::string& file) const;

private:
    void ValidateBands(const std::string& file) const;
    void ValidateCars(const std::string& file) const;
};
