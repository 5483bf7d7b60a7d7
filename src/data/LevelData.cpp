/*
 * Binds the level's fields to their names in the record, in one pass.
 */
#include "data/LevelData.h"

#include "platform/store/RecordReader.h"

void LevelData::ReadFields(eng::RecordReader& reader) {
    reader.Field("id", id);
    reader.Field("showAd", showAd);
    reader.Field("carId", carId);
    reader.Field("place", place);
}
