/*
 * Fills one car from its record, each key spelled as its member.
 */
#include "data/CarDate.h"

#include "platform/store/RecordReader.h"

void CarDate::ReadFields(eng::RecordReader& reader) {
    reader.Field("id", id);
    reader.Field("name", name);
    reader.Field("GradeCount", GradeCount);
    reader.Field("brakeSpeed", brakeSpeed);
}
