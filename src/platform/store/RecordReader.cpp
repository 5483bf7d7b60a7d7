/*
 * Reads a JSON text into the caller's variables through callbacks. Parse builds the tree and hands
 * a reader for the root object to the callback, which calls Field for plain values and EnterObject
 * or EnterArray for nested records; these make a further reader whose path is extended by the key.
 * Every mismatch ends in Fail, which throws a RecordError with the file and the full key path, so
 * the first problem stops the whole read. Fields read before it keep their new values.
 */
#include "platform/store/RecordReader.h"

#include <nlohmann/json.hpp>

#include "platform/store/JsonValues.h"

namespace eng {

// Refers to a value inside the tree that Parse holds as a local, so a reader must not be kept
// after its callback returns.
struct RecordReader::Node {
    const nlohmann::json& value;
};

namespace {

using nlohmann::json;

// For the number 3 where a boolean belongs: "expected boolean, found number 3".
std::string Mismatch(const std::string& expected, const json& found) {
    return "expected " + expected + ", found " + json_values::Describe(found);
}

// The member `key` of `record`; null when absent, which fails when it is required.
const json* Find(const RecordReader& reader, const json& record, const std::string& key, Presence presence,
                 const std::string& expected) {
    // A member that is present but null is found here, so it goes on to the type check and fails
    // there even when the field is optional.
    const auto found = record.find(key);
    if (found != record.end()) return &*found;
    if (presence == Presence::Required) reader.Fail(key, "missing (expected " + expected + ")");
    return nullptr;
}

// An absent optional member leaves out as it was, so a default set by the caller stands. Convert
// returns an optional, and an empty one means the value has the wrong type or range.
template <class T, class Convert>
void ReadValue(const RecordReader& reader, const json& record, const std::string& key, Presence presence,
               const std::string& expected, T& out, Convert convert) {
    const json* value = Find(reader, record, key, presence, expected);
    if (!value) return;
    const auto converted = convert(*value);
    if (!converted) reader.Fail(key, Mismatch(expected, *value));
    out = *converted;
}

// The list counterpart of ReadValue: each element goes through convert, and one bad element fails
// the whole list.
template <class T, class Convert>
void ReadList(const RecordReader& reader, const json& record, const std::string& key, Presence presence,
              const std::string& expected, std::vector<T>& out, Convert convert) {
    const json* value = Find(reader, record, key, presence, "array of " + expected);
    if (!value) return;
    if (!value->is_array()) reader.Fail(key, Mismatch("array of " + expected, *value));
    // Collected apart, so a failure halfway leaves out untouched. On success the old contents are
    // replaced, not added to; an empty array empties the list.
    std::vector<T> read;
    for (size_t i = 0; i < value->size(); ++i) {
        const auto converted = convert((*value)[i]);
        // The index goes into the key, so the error points at the element, as in "sizes[2]".
        if (!converted) reader.Fail(key + "[" + std::to_string(i) + "]", Mismatch(expected, (*value)[i]));
        read.push_back(*converted);
    }
    out = std::move(read);
}

// Strict: 0, 1 and "true" are not taken for booleans.
std::optional<bool> AsBool(const json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::string> AsString(const json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string ParseProblem(const json::exception& error) {
    std::string text = error.what();
    if (const size_t end = text.find("] "); text.front() == '[' && end != std::string::npos) text.erase(0, end + 2);
    return "not JSON: " + text;
}

}  // namespace

RecordReader::RecordReader(const Node& node, std::string file, std::string path)
    : node_(node), file_(std::move(file)), path_(std::move(path)) {}

void RecordReader::Parse(const std::string& text, const std::string& file, const Fill& fill) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& error) {
        // Not only syntax: a number beyond a double ("1e400") is reported as out of range.
        throw RecordError(file, "", ParseProblem(error));
    }
    // Readers look members up by key, so a text that is a bare array or number is refused before
    // any callback runs.
    if (!root.is_object()) throw RecordError(file, "", Mismatch("object", root));
    const Node node{root};
    // The root's path is empty, so its members are reported by their bare keys.
    RecordReader reader(node, file, "");
    fill(reader);
}

// True for a member whose value is null as well.
bool RecordReader::Has(const std::string& key) const { return node_.value.contains(key); }

// Path "levels[2]" with key "id" gives "levels[2].id". An empty key gives the path of the record
// itself, for a problem that belongs to no single member.
std::string RecordReader::PathOf(const std::string& key) const {
    if (path_.empty()) return key;
    if (key.empty()) return path_;
    return path_ + "." + key;
}

// Never returns. The readers here rely on that: after a failed check they go straight on to use
// the value.
void RecordReader::Fail(const std::string& key, const std::string& problem) const {
    throw RecordError(file_, PathOf(key), problem);
}

void RecordReader::Field(const std::string& key, int32_t& value, Presence presence) {
    ReadValue(*this, node_.value, key, presence, "32-bit integer", value, json_values::AsInt32);
}

void RecordReader::Field(const std::string& key, float& value, Presence presence) {
    ReadValue(*this, node_.value, key, presence, "32-bit float", value, json_values::AsFloat);
}

void RecordReader::Field(const std::string& key, bool& value, Presence presence) {
    ReadValue(*this, node_.value, key, presence, "boolean", value, AsBool);
}

void RecordReader::Field(const std::string& key, std::string& value, Presence presence) {
    ReadValue(*this, node_.value, key, presence, "string", value, AsString);
}

void RecordReader::Field(const std::string& key, std::vector<int32_t>& values, Presence presence) {
    ReadList(*this, node_.value, key, presence, "32-bit integers", values, json_values::AsInt32);
}

void RecordReader::Field(const std::string& key, std::vector<float>& values, Presence presence) {
    ReadList(*this, node_.value, key, presence, "32-bit floats", values, json_values::AsFloat);
}

void RecordReader::Field(const std::string& key, std::vector<std::string>& values, Presence presence) {
    ReadList(*this, node_.value, key, presence, "strings", values, AsString);
}

// Rows may differ in length, and an empty row is kept as an empty vector. As in ReadList, values
// changes only once every row has been read.
void RecordReader::Field(const std::string& key, std::vector<std::vector<float>>& values, Presence presence) {
    const json* value = Find(*this, node_.value, key, presence, "array of arrays of 32-bit floats");
    if (!value) return;
    if (!value->is_array()) Fail(key, Mismatch("array of arrays of 32-bit floats", *value));
    std::vector<std::vector<float>> read;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string element = key + "[" + std::to_string(i) + "]";
        const json& row = (*value)[i];
        if (!row.is_array()) Fail(element, Mismatch("array of 32-bit floats", row));
        read.emplace_back();
        for (size_t j = 0; j < row.size(); ++j) {
            const auto number = json_values::AsFloat(row[j]);
            // Both indices are named: the third number of the second row of "grid" is
            // "grid[1][2]".
            if (!number) Fail(element + "[" + std::to_string(j) + "]", Mismatch("32-bit float", row[j]));
            read.back().push_back(*number);
        }
    }
    values = std::move(read);
}

// When an optional object is absent, fill is not called and whatever it would set keeps its value.
void RecordReader::EnterObject(const std::string& key, Presence presence, const Fill& fill) {
    const json* value = Find(*this, node_.value, key, presence, "object");
    if (!value) return;
    if (!value->is_object()) Fail(key, Mismatch("object", *value));
    const Node node{*value};
    // The nested reader gets the full path so far, so errors at any depth are reported from the
    // root down.
    RecordReader nested(node, file_, PathOf(key));
    fill(nested);
}

// The result tells an absent array from an empty one: absent gives false, empty gives true without
// a call of fillElement.
bool RecordReader::EnterArray(const std::string& key, Presence presence, const Fill& fillElement) {
    const json* value = Find(*this, node_.value, key, presence, "array of objects");
    if (!value) return false;
    if (!value->is_array()) Fail(key, Mismatch("array of objects", *value));
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string element = key + "[" + std::to_string(i) + "]";
        // Each element is checked just before its own turn, so when element 2 is no object,
        // fillElement has already run for elements 0 and 1.
        if (!(*value)[i].is_object()) Fail(element, Mismatch("object", (*value)[i]));
        const Node node{(*value)[i]};
        RecordReader nested(node, file_, PathOf(element));
        fillElement(nested);
    }
    return true;
}

}  // namespace eng
