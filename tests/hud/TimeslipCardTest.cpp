/*
 * Checks the text of a timeslip: times are rounded to three decimals, so 31.4605 reads 31.461,
 * while speeds are cut to whole numbers and offsets carry their sign.
 */
#include <gtest/gtest.h>

#include "hud/TimeslipCard.h"

TEST(TimeslipCardText, TimesSpeedsAndOffsetsAsTheCardWritesThem) {
    EXPECT_EQ(TimeslipCard::SecondsText(6.9044), "6.904 s");
    EXPECT_EQ(TimeslipCard::SecondsText(31.4605), "31.461 s");
    EXPECT_EQ(TimeslipCard::DecimalText(27.38), "27.380");
    EXPECT_EQ(TimeslipCard::SpeedText(172.9f), "172 km/h") << "truncated, as the speedometer";
    EXPECT_EQ(TimeslipCard::OffsetText(85), "+85 ms");
    EXPECT_EQ(TimeslipCard::OffsetText(-120), "-120 ms");
    EXPECT_EQ(TimeslipCard::OffsetText(0), "0 ms");
}
