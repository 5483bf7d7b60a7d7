/*
 * Stores float properties by name and derives opacity from them.
 */
#include "platform/fx/Material.h"

namespace eng {

Material::Material(std::string materialName, Vec4 materialColor)
    : name(std::move(materialName)), color(materialColor) {}

float Material::GetFloat(const std::string& property, float fallback) const {
    // Reading with find adds no entry, so HasFloat stays false for an unset property.
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(const std::string& property, float value) { floats_[property] = value; }

bool Material::HasFloat(const std::string& property) const { return floats_.count(property) > 0; }

// Colour alpha 0.5 with _Alpha 0.5 gives 0.25.
float Material::Opacity() const { return color.w * GetFloat(ALPHA, 1.0f); }

}  // namespace eng
