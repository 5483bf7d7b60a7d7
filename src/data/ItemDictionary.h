#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/ConstantInit.h"

// Item amounts by key, enumerated in the order the keys were first added; that order is
// the order of a saved wallet. Beside the entries an index keeps their positions sorted by
// key, so a lookup is a binary search and a wallet of many keys loads and saves in
// n log n, never n².
class ItemDictionary {
public:
    using Entry = std::pair<std::string, int>;

    SHIFTLINE_CONSTEXPR_VECTOR ItemDictionary() = default;
    // The entries in this order; a repeated key keeps its first amount.
    static ItemDictionary Of(std::vector<Entry> entries);

    // The amount under `key`, or null when the key was never added.
    const int* Find(const std::string& key) const;
    // Adds a new key at the end; false, and no change, when the key is already there.
    bool Add(const std::string& key, int value);
    // Changes the amount of a key, adding the key at the end when it is new.
    void Set(const std::string& key, int value);

    size_t Count() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    bool operator==(const ItemDictionary& other) const { return entries_ == other.entries_; }

private:
    // Where `key` is in byKey_, or where it would go.
    std::vector<size_t>::const_iterator Locate(const std::string& key) const;
    bool Holds(std::vector<size_t>::const_iterator at, const std::string& key) const;

    std::vector<Entry> entries_;
    std::vector<size_t> byKey_;  // positions in entries_, sorted by their keys
};
