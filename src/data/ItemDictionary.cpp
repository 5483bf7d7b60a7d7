/*
 * Keeps two vectors in step: entries_ in order of addition and byKey_ with the positions sorted by
 * key. Locate does the binary search and Holds tells a hit from a mere insertion point; Find, Add
 * and Set build on that pair, while Of makes both vectors from a single sort. New entries go to
 * the end, so positions already in byKey_ stay valid.
 */
#include "data/ItemDictionary.h"

#include <algorithm>
#include <numeric>

ItemDictionary ItemDictionary::Of(std::vector<Entry> entries) {
    std::vector<size_t> order(entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto keyLess = [&entries](size_t a, size_t b) { return entries[a].first < entries[b].first; };
    std::stable_sort(order.begin(), order.end(), keyLess);
    // After the stable sort the first of equal keys is the one added first: later ones go.
    std::vector<bool> repeated(entries.size(), false);
    for (size_t i = 1; i < order.size(); ++i)
        if (entries[order[i]].first == entries[order[i - 1]].first) repeated[order[i]] = true;
    ItemDictionary dictionary;
    std::vector<size_t> moved(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (repeated[i]) continue;
        moved[i] = dictionary.entries_.size();
        dictionary.entries_.push_back(std::move(entries[i]));
    }
    // Walking order again gives key order, and moved turns old positions into new ones: keys b, a,
    // b sort to 1, 0, 2; 2 is repeated, and byKey_ becomes 1, 0.
    for (size_t position : order)
        if (!repeated[position]) dictionary.byKey_.push_back(moved[position]);
    return dictionary;
}

std::vector<size_t>::const_iterator ItemDictionary::Locate(const std::string& key) const {
    return std::lower_bound(byKey_.begin(), byKey_.end(), key,
                            [this](size_t position, const std::string& k) { return entries_[position].first < k; });
}

bool ItemDictionary::Holds(std::vector<size_t>::const_iterator at, const std::string& key) const {
    return at != byKey_.end() && entries_[*at].first == key;
}

const int* ItemDictionary::Find(const std::string& key) const {
    const auto at = Locate(key);
    // The pointer leads into entries_, so adding a new key may leave it dangling.
    return Holds(at, key) ? &entries_[*at].second : nullptr;
}

bool ItemDictionary::Add(const std::string& key, int value) {
    const auto at = Locate(key);
    if (Holds(at, key)) return false;
    // The size is the position the new entry is about to get, so the index is updated before the
    // entry is appended.
    byKey_.insert(at, entries_.size());
    entries_.emplace_back(key, value);
    return true;
}

void ItemDictionary::Set(const std::string& key, int value) {
    const auto at = Locate(key);
    if (Holds(at, key)) {
        entries_[*at].second = value;
        return;
    }
    byKey_.insert(at, entries_.size());
    entries_.emplace_back(key, value);
}
