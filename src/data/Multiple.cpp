/*
 * Binds the two fields to their names in the record.
 */
#include "data/Multiple.h"

#include "platform/store/RecordReader.h"

void Multiple::ReadFields(eng::RecordReader& reader) {
    reader.Field("id", id);
    reader.Field("speedRange", speedRange);
}
