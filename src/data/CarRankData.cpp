/*
 * Reads one gear's bands as they stand; the order of the speeds and the number of factors are
 * checked later, in GameData::Validate.
 */
#include "data/CarRankData.h"

#include "platform/store/RecordReader.h"

void CarRankData::ReadFields(eng::RecordReader& reader) {
    reader.Field("Grade", Grade);
    reader.Field("minSpeed", minSpeed);
    reader.Field("minIncreaseSpeed", minIncreaseSpeed);
    reader.Field("minRightSwitchSpeed", minRightSwitchSpeed);
    reader.Field("maxRightSwitchSpeed", maxRightSwitchSpeed);
    reader.Field("maxSpeed", maxSpeed);
    reader.Field("acceleration", acceleration);
}
