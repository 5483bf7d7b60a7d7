#pragma once

namespace eng {
class RecordReader;
}

// A multiplier record; kept with the table, nothing in the race reads it yet.
struct Multiple {
    int id = 0;
    float speedRange = 0.0f;

    void ReadFields(eng::RecordReader& reader);
};
