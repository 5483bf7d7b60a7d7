#pragma once
#include <vector>

namespace eng {

struct ShaderSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// Every GLSL ES 3.00 program the renderer uses, by name: "sky", "mesh", "particle",
// "label", "hud", "post".
const std::vector<ShaderSource>& ShaderSources();
const ShaderSource& FindShaderSource(const char* name);

}  // namespace eng
