/*
 * Checks two questions about a gear: whether the table has a complete record for it, and whether a
 * given speed is enough to shift into it. GearBands answers null when there is no such record or
 * no table yet, so a caller must test the pointer before use.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "data/GameData.h"

namespace {

CarRankData Gear(int grade, float minSpeed, std::vector<float> acceleration) {
    CarRankData gear;
    gear.Grade = grade;
    gear.minSpeed = minSpeed;
    gear.acceleration = std::move(acceleration);
    return gear;
}

}  // namespace

TEST(GearBands, AreAGearsRecordWithAllFourFactorsAndNothingElse) {
    GameData table;
    table.carRankDatas = {Gear(2, 30.0f, {4, 3, 2, 1}), Gear(3, 55.0f, {4, 3, 2})};
    table.Init();
    ASSERT_NE(table.GearBands(2), nullptr);
    EXPECT_EQ(table.GearBands(2)->minSpeed, 30.0f);
    EXPECT_EQ(table.GearBands(3), nullptr) << "three factors: no band to drive the fourth from";
    EXPECT_EQ(table.GearBands(1), nullptr) << "no record";
    EXPECT_EQ(DataCenter().GearBands(2), nullptr) << "no table before the first load";
}

TEST(GearBands, AShiftIsAcceptedFromTheGearsMinSpeedUp) {
    const CarRankData gear = Gear(3, 55.0f, {4, 3, 2, 1});
    // The edge belongs to the gear: 55 is accepted, 54.99 is not.
    EXPECT_TRUE(gear.AcceptsShiftAt(55.0f));
    EXPECT_TRUE(gear.AcceptsShiftAt(200.0f));
    EXPECT_FALSE(gear.AcceptsShiftAt(54.99f));
}
