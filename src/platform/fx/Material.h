#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace eng {

// The look of a surface: a colour, named float properties and a blending flag.
// Materials are shared: renderers hold a MaterialHandle, so a change made through one handle
// (the perform track's "_Alpha" fade, say) shows on every renderer that uses the material.
// Give a renderer its own material to change it alone.
class Material {
public:
    // Multiplies the colour's alpha; below 1 the surface is drawn translucent.
    static constexpr const char* ALPHA = "_Alpha";

    explicit Material(std::string name = "Material", Vec4 color = Vec4(1.0f));

    std::string name;
    Vec4 color;                // RGBA in [0, 1]
    bool transparent = false;  // drawn with blending even when fully opaque
    Vec3 emission{0.0f};       // light of its own, added after lighting: lamps, lit windows

    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    void SetFloat(const std::string& property, float value);
    bool HasFloat(const std::string& property) const;
    const std::map<std::string, float>& Floats() const { return floats_; }

    // The alpha the renderer draws with: the colour's alpha times "_Alpha" (1 when unset).
    float Opacity() const;
    bool NeedsBlending() const { return transparent || Opacity() < 1.0f; }

private:
    std::map<std::string, float> floats_;
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace eng
