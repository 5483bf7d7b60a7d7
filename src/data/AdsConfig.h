#pragma once
#include <vector>

namespace eng {
class RecordReader;
}

// Advertising settings; only retryAdSeq is looked at (for GameData::maxRetryAdSeqId).
struct AdsConfig {
    int masterSwitch = 0;
    std::vector<int> retryAdSeq;
    int retryAdPeriod = 0;
    int noNextLevelAdsDays = 0;
    int nextLevelSafeDuration = 0;

    // retryAdSeq must be there (it may be empty).
    void ReadFields(eng::RecordReader& reader);
};
