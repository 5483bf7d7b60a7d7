#pragma once
#include <string>

namespace eng {

// A picture, by name: the renderer looks the name up among the shipped pictures, and game code
// tells pictures apart by comparing them. An empty name draws the plain colour.
struct Sprite {
    std::string name;

    bool Empty() const { return name.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace eng
