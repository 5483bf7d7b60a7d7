#include "data/ItemDictionary.h"

#include <algorithm>

namespace {

template <class Entries>
auto Locate(Entries& entries, const std::string& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

const int* ItemDictionary::Find(const std::string& key) const {
    const auto found = Locate(entries_, key);
    return found == entries_.end() ? nullptr : &found->second;
}

bool ItemDictionary::Add(const std::string& key, int value) {
    if (Find(key)) return false;
    entries_.emplace_back(key, value);
    return true;
}

void ItemDictionary::Set(const std::string& key, int value) {
    const auto found = Locate(entries_, key);
    if (found != entries_.end()) {
        found->second = value;
    } else {
        entries_.emplace_back(key, value);
    }
}
