#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ConstantInit.h"

// Item amounts by key, enumerated in the order the keys were first added; that order is
// the order of a saved wallet. Small enough that a linear search is the fastest lookup.
class ItemDictionary {
public:
    using Entry = std::pair<std::string, int>;

    SHIFTLINE_CONSTEXPR_VECTOR ItemDictionary() = default;

    // The amount under `key`, or null when the key was never added.
    const int* Find(const std::string& key) const;
    // Adds a new key at the end; false, and no change, when the key is already there.
    bool Add(const std::string& key, int value);
    // Changes the amount of a key, adding the key at the end when it is new.
    void Set(const std::string& key, int value);

    size_t Count() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const ItemDictionary&) const = default;

private:
    std::vector<Entry> entries_;
};
