/*
 * Builds a JSON object as text while fields are added, without holding a document tree. Each
 * public call turns its value into JSON text, and Raw appends that text with its key to body_, the
 * only state. Nested records and lists are rendered first and then go through Raw too, so commas
 * and key quoting are handled in one place.
 */
#include "platform/store/RecordWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/NumberText.h"
#include "platform/store/JsonValues.h"

namespace eng {
namespace {

std::string Quoted(const std::string& text) { return json_values::Dump(nlohmann::json(text)); }

std::string Number(int32_t value) { return std::to_string(value); }

// JSON has no NaN or infinity, so such a value becomes null and the text still parses.
std::string Number(float value) { return std::isfinite(value) ? ShortestText(value) : "null"; }

template <class T, class Write>
std::string List(const std::vector<T>& values, Write write) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) text += ',';
        text += write(values[i]);
    }
    return text + "]";
}

}  // namespace

// The json argument is pasted in unescaped, so it must already be valid JSON.
RecordWriter& RecordWriter::Raw(const std::string& key, const std::string& json) {
    if (!body_.empty()) body_ += ",";
    body_ += Quoted(key) + ":" + json;
    return *this;
}

RecordWriter& RecordWriter::Field(const std::string& key, int32_t value) { return Raw(key, Number(value)); }

RecordWriter& RecordWriter::Field(const std::string& key, float value) { return Raw(key, Number(value)); }

RecordWriter& RecordWriter::Field(const std::string& key, bool value) { return Raw(key, value ? "true" : "false"); }

RecordWriter& RecordWriter::Field(const std::string& key, const std::string& value) { return Raw(key, Quoted(value)); }

// Without this overload a string literal would pick the bool one, as pointer to bool is a built-in
// conversion and beats std::string.
RecordWriter& RecordWriter::Field(const std::string& key, const char* value) { return Field(key, std::string(value)); }

RecordWriter& RecordWriter::Field(const std::string& key, const std::vector<int32_t>& values) {
    return Raw(key, List(values, [](int32_t v) { return Number(v); }));
}

RecordWriter& RecordWriter::Field(const std::string& key, const std::vector<float>& values) {
    return Raw(key, List(values, [](float v) { return Number(v); }));
}

RecordWriter& RecordWriter::Field(const std::string& key, const std::vector<std::string>& values) {
    return Raw(key, List(values, Quoted));
}

RecordWriter& RecordWriter::Object(const std::string& key, const RecordWriter& record) {
    return Raw(key, record.Text());
}

RecordWriter& RecordWriter::Array(const std::string& key, const std::vector<RecordWriter>& records) {
    return Raw(key, List(records, [](const RecordWriter& r) { return r.Text(); }));
}

}  // namespace eng
