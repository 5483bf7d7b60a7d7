#pragma once
#include <cctype>
#include <sstream>
#include <string>

// Names of parameterised cases, so a test list or a ctest run reads a case as what it tries
// ("late_update", "180_kmh") rather than as an index or the bytes of its parameter.
namespace testsupport {

// The words of a case with every character a test name cannot hold made an underscore.
inline std::string CaseName(std::string words) {
    for (char& c : words)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return words;
}

// A number as a person writes it: 1, 0.5, 179.99.
inline std::string NumberWord(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace testsupport
