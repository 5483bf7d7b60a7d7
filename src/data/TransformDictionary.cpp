/*
 * Converts the wallet between its dictionary and the two lists that are saved. Saving goes through
 * the constructor to ToJson; loading goes from FromJson through ReadFields, which checks the
 * lists, and then to ToDictionary. Both directions keep the order of the keys, so it survives a
 * save and a load.
 */
#include "data/TransformDictionary.h"

#include <algorithm>
#include <set>

#include "platform/store/RecordReader.h"
#include "platform/store/RecordWriter.h"

namespace {

// Why the lists cannot be a wallet, or empty.
std::string Problem(const TransformDictionary& wallet) {
    // With equal lengths each key has its amount at the same index; three keys and two values give
    // "3 keys but 2 values".
    if (wallet.keys.size() != wallet.values.size()) {
        return std::to_string(wallet.keys.size()) + " keys but " + std::to_string(wallet.values.size()) + " values";
    }
    std::set<std::string> seen;
    for (const std::string& key : wallet.keys)
        if (!seen.insert(key).second) return "key \"" + key + "\" is there twice";
    return {};
}

}  // namespace

TransformDictionary::TransformDictionary(const ItemDictionary& dictionary) {
    for (const auto& [key, amount] : dictionary) {
        keys.push_back(key);
        values.push_back(amount);
    }
}

ItemDictionary TransformDictionary::ToDictionary() const {
    std::vector<ItemDictionary::Entry> entries;
    entries.reserve(std::min(keys.size(), values.size()));
    // The bound is the shorter list, so neither index runs past its end even for lists that were
    // filled by hand and never checked.
    for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) entries.emplace_back(keys[i], values[i]);
    return ItemDictionary::Of(std::move(entries));
}

void TransformDictionary::ReadFields(eng::RecordReader& reader) {
    reader.Field("keys", keys, eng::Presence::Required);
    reader.Field("values", values, eng::Presence::Required);
    // This check compares the lists with each other, so it has to wait until both are read.
    if (const std::string problem = Problem(*this); !problem.empty()) reader.Fail("", problem);
}

std::string TransformDictionary::ToJson() const {
    return eng::RecordWriter().Field("keys", keys).Field("values", values).Text();
}

TransformDictionary TransformDictionary::FromJson(const std::string& text, const std::string& source) {
    TransformDictionary wallet;
    eng::RecordReader::Parse(text, source, [&wallet](eng::RecordReader& reader) { wallet.ReadFields(reader); });
    return wallet;
}
