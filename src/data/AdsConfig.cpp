/*
 * Copies the advertising settings out of a record by key; retryAdSeq is the one key marked as
 * required.
 */
#include "data/AdsConfig.h"

#include "platform/store/RecordReader.h"

void AdsConfig::ReadFields(eng::RecordReader& reader) {
    reader.Field("masterSwitch", masterSwitch);
    reader.Field("retryAdSeq", retryAdSeq, eng::Presence::Required);
    reader.Field("retryAdPeriod", retryAdPeriod);
    reader.Field("noNextLevelAdsDays", noNextLevelAdsDays);
    reader.Field("nextLevelSafeDuration", nextLevelSafeDuration);
}
