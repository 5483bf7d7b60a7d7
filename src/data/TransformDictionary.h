#pragma once
#include <string>
#include <vector>

#include "data/ItemDictionary.h"

namespace eng {
class RecordReader;
}

// The savable form of the wallet: two parallel lists, saved as
// {"keys":["Money"],"values":[350]}.
struct TransformDictionary {
    std::vector<std::string> keys;
    std::vector<int> values;

    TransformDictionary() = default;
    // Every (key, amount) of `dictionary` in its enumeration order.
    explicit TransformDictionary(const ItemDictionary& dictionary);

    // keys[i] -> values[i] in list order. Pairs past the shorter list are left out and a
    // repeated key keeps its first amount; FromJson never lets such lists through.
    ItemDictionary ToDictionary() const;

    void ReadFields(eng::RecordReader& reader);
    std::string ToJson() const;
    // Reads a saved wallet; throws eng::RecordError when it is not JSON, lacks either list,
    // holds a value that is not a 32-bit integer, has lists of different lengths or a key twice.
    static TransformDictionary FromJson(const std::string& text, const std::string& source);
};
