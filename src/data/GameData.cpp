/*
 * Reads the configuration table, indexes its arrays by key and checks that a race can run on it.
 * The calls must come in the order ReadFields, Init, Validate, as in DataCenter::ReadTable: Init
 * fills the dictionaries from the arrays, and the car check and GearBands look gears up there. The
 * dictionaries hold copies, so a later change to an array would not show in them. Checking stops
 * at the first bad value, which is thrown with its file and key path.
 */
#include "data/GameData.h"

#include <cmath>

#include "data/GameDataError.h"
#include "platform/core/NumberText.h"
#include "platform/store/RecordReader.h"

namespace {

// Indexes count from 0: the third band record gives "carRankDatas[2]", and callers append the
// field to complete the path.
std::string Element(const char* array, size_t index) { return std::string(array) + "[" + std::to_string(index) + "]"; }

// A factor of 0 or less never moves the car; a huge one sends its speed past any number (the
// race guards against that).
void ValidateFactors(const std::string& file, const std::string& at, const CarRankData& rank) {
    for (size_t a = 0; a < rank.acceleration.size(); ++a) {
        const float factor = rank.acceleration[a];
        // NaN compares false with everything, so the test against 0 alone would let it through.
        if (!std::isfinite(factor) || factor <= 0.0f)
            throw GameDataError(file, at + Element("acceleration", a), eng::ShortestText(factor) + " is not above 0");
    }
}

// Speeds of 0 or more, in band order, and a top speed the gear can drive to: the drive is cut
// at it, so a top speed of 0 never lets the car off the line.
void ValidateSpeeds(const std::string& file, const std::string& at, const CarRankData& rank) {
    // The array order is the band order that the last loop checks, so the rows must not be
    // rearranged.
    const std::pair<const char*, float> speeds[] = {
        {"minSpeed", rank.minSpeed},
        {"minIncreaseSpeed", rank.minIncreaseSpeed},
        {"minRightSwitchSpeed", rank.minRightSwitchSpeed},
        {"maxRightSwitchSpeed", rank.maxRightSwitchSpeed},
        {"maxSpeed", rank.maxSpeed},
    };
    for (const auto& [name, speed] : speeds)
        if (!std::isfinite(speed) || speed < 0.0f)
            throw GameDataError(file, at + name, eng::ShortestText(speed) + " is below 0");
    // Negative and non-finite speeds have already thrown, so only 0 can get here and the message
    // can name it outright.
    if (rank.maxSpeed <= 0.0f) throw GameDataError(file, at + "maxSpeed", "0 leaves the gear no speed to drive to");
    for (size_t s = 1; s < std::size(speeds); ++s) {
        // Equal neighbours pass, which leaves a band of no width. Speeds of 0, 20, 60, 50 throw at
        // the fourth, naming maxRightSwitchSpeed as below minRightSwitchSpeed.
        if (speeds[s].second < speeds[s - 1].second) {
            throw GameDataError(file, at + speeds[s].first,
                                eng::ShortestText(speeds[s].second) + " is below " + speeds[s - 1].first + " " +
                                    eng::ShortestText(speeds[s - 1].second));
        }
    }
}

}  // namespace

void GameData::ReadFields(eng::RecordReader& reader) {
    using eng::Presence;
    reader.Array("levels", levels, &LevelData::ReadFields, Presence::Required);
    reader.Object("adsConfig", adsConfig, &AdsConfig::ReadFields, Presence::Required);
    reader.Field("maxRetryAdSeqId", maxRetryAdSeqId);
    reader.Array("carRankDatas", carRankDatas, &CarRankData::ReadFields, Presence::Required);
    reader.Array("carDatas", carDatas, &CarDate::ReadFields, Presence::Required);
    reader.Array("multiples", multiples, &Multiple::ReadFields, Presence::Required);
}

void GameData::Init() {
    for (const LevelData& level : levels) levelDict[level.id] = level;
    // A file value of 3 with the sequence 1, 5, 2 ends as 5; with 1, 2 or an empty sequence it
    // stays 3.
    for (int seq : adsConfig.retryAdSeq)
        if (seq > maxRetryAdSeqId) maxRetryAdSeqId = seq;
    for (const CarRankData& rank : carRankDatas) carRankDatasDict[rank.Grade] = rank;
    for (const CarDate& car : carDatas) carDatesDict[car.id] = car;
    for (const Multiple& multiple : multiples) multiplesDict[multiple.id] = multiple;
}

const CarRankData* GameData::GearBands(int gear) const {
    const auto found = carRankDatasDict.find(gear);
    // The size test lets callers index the first four factors unchecked. The pointer leads into
    // the dictionary, so it must not be held across DataCenter::Load, which replaces the table.
    if (found == carRankDatasDict.end() || found->second.acceleration.size() < CarRankData::BAND_COUNT) return nullptr;
    return &found->second;
}

LevelData GameData::GetLevelData(int curLevel) const {
    // Levels go by position, not id: curLevel 1 is levels[0]. The lower bound matters for 0, which
    // would pass the size test and index -1.
    if (curLevel >= 1 && static_cast<size_t>(curLevel) <= levels.size()) return levels[curLevel - 1];
    return FakeLevelData(curLevel);
}

LevelData GameData::FakeLevelData([[maybe_unused]] int curLevel) const { return LevelData{}; }

void GameData::Validate(const std::string& file) const {
    if (levels.empty()) throw GameDataError(file, "levels", "holds no level record");
    if (carDatas.empty()) throw GameDataError(file, "carDatas", "holds no car record");
    ValidateBands(file);
    ValidateCars(file);
}

void GameData::ValidateBands(const std::string& file) const {
    for (size_t i = 0; i < carRankDatas.size(); ++i) {
        const CarRankData& rank = carRankDatas[i];
        const std::string at = Element("carRankDatas", i) + ".";
        if (rank.acceleration.size() < CarRankData::BAND_COUNT) {
            throw GameDataError(file, at + "acceleration",
                                "has " + std::to_string(rank.acceleration.size()) + " values, needs at least 4");
        }
        ValidateFactors(file, at, rank);
        ValidateSpeeds(file, at, rank);
    }
}

void GameData::ValidateCars(const std::string& file) const {
    for (size_t i = 0; i < carDatas.size(); ++i) {
        const CarDate& car = carDatas[i];
        const std::string key = Element("carDatas", i) + ".GradeCount";
        if (car.GradeCount < 1 || car.GradeCount > MAX_GRADE)
            throw GameDataError(file, key, std::to_string(car.GradeCount) + " is outside 1 to 6");
        for (int gear = 1; gear <= car.GradeCount; ++gear) {
            // Being present is enough here, as ValidateBands has already passed every band record.
            // A GradeCount of 3 needs Grades 1, 2 and 3.
            if (!carRankDatasDict.contains(gear)) {
                throw GameDataError(file, key,
                                    "gear " + std::to_string(gear) + " has no carRankDatas record with that Grade");
            }
        }
    }
}
