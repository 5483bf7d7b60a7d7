#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/store/RecordError.h"

namespace eng {

enum class Presence { Optional, Required };

// Fills plain records from a JSON text, field by field: known keys are read, unknown keys
// are ignored, absent keys leave the field at its initial value (or, when Required, fail).
// A value of the wrong type, or a text that is not JSON, throws RecordError naming the
// file, the key path and the expected type.
//
//   void LevelData::ReadFields(eng::RecordReader& reader) {
//       reader.Field("id", id);
//   }
//   RecordReader::Parse(text, "game_data.json", [&](RecordReader& r) { r.Array("levels", levels,
//   &LevelData::ReadFields); });
class RecordReader {
public:
    using Fill = std::function<void(RecordReader&)>;

    // Reads `text`, which must hold one JSON object, through `fill`.
    static void Parse(const std::string& text, const std::string& file, const Fill& fill);

    bool Has(const std::string& key) const;

    void Field(const std::string& key, int32_t& value, Presence presence = Presence::Optional);
    void Field(const std::string& key, float& value, Presence presence = Presence::Optional);
    void Field(const std::string& key, bool& value, Presence presence = Presence::Optional);
    void Field(const std::string& key, std::string& value, Presence presence = Presence::Optional);
    void Field(const std::string& key, std::vector<int32_t>& values, Presence presence = Presence::Optional);
    void Field(const std::string& key, std::vector<float>& values, Presence presence = Presence::Optional);
    void Field(const std::string& key, std::vector<std::string>& values, Presence presence = Presence::Optional);
    // An array of arrays of numbers ([[1, 2, 3], [4, 5, 6]]), such as a list of points.
    void Field(const std::string& key, std::vector<std::vector<float>>& values, Presence presence = Presence::Optional);

    // A nested record; `fill` is called as fill(record, reader) (a member function
    // pointer such as &AdsConfig::ReadFields works).
    template <class T, class FillRecord>
    void Object(const std::string& key, T& record, FillRecord fill, Presence presence = Presence::Optional) {
        EnterObject(key, presence, [&](RecordReader& nested) { std::invoke(fill, record, nested); });
    }

    // An array of records, each read into a fresh T; replaces `records` when the key is there.
    template <class T, class FillRecord>
    void Array(const std::string& key, std::vector<T>& records, FillRecord fill,
               Presence presence = Presence::Optional) {
        std::vector<T> read;
        const bool present = EnterArray(key, presence, [&](RecordReader& element) {
            read.emplace_back();
            std::invoke(fill, read.back(), element);
        });
        if (present) records = std::move(read);
    }

    // Throws the RecordError for `key` of this record (empty: the record itself).
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;
    const std::string& File() const { return file_; }
    std::string PathOf(const std::string& key) const;

private:
    struct Node;
    RecordReader(const Node& node, std::string file, std::string path);
    void EnterObject(const std::string& key, Presence presence, const Fill& fill);
    bool EnterArray(const std::string& key, Presence presence, const Fill& fillElement);

    const Node& node_;
    std::string file_;
    std::string path_;
};

}  // namespace eng
