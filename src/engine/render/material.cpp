/*
 * Resolves a material's properties by name and converts between related kinds of value. The
 * getters go through `Find`, which prefers a value that was set to the shader's default; a
 * property that is missing or of an unrelated kind gives zero or null. `Overridden` uses the same
 * getters to carry over what decides where a material covers.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/shader_library.h"

namespace Kivos::Engine {

Material::Material(QString shaderName, QString name) : shaderName_(std::move(shaderName)), name_(std::move(name)) {}

void Material::SetTexture(const QString& property, std::shared_ptr<const Texture> value) {
  properties_[property] = std::move(value);
}

float Material::GetFloat(const QString& property) const {
  const Value* value = Find(property);
  // `std::get_if` gives null for a null pointer, so a property that was not found falls through to
  // zero.
  if (const auto* number = std::get_if<float>(value)) return *number;
  if (const auto* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
  return 0;
}

int Material::GetInt(const QString& property) const {
  // Whole numbers are read directly, since 16777217 does not survive a trip through `float`. Other
  // numbers round to the nearest, halves away from zero: 2.5 gives 3.
  if (const auto* whole = std::get_if<int>(Find(property))) return *whole;
  return static_cast<int>(std::lround(GetFloat(property)));
}

glm::vec4 Material::GetVector(const QString& property) const {
  const Value* value = Find(property);
  if (const auto* vector = std::get_if<glm::vec4>(value)) return *vector;
  if (const auto* color = std::get_if<Color>(value)) return {color->R, color->G, color->B, color->A};
  return glm::vec4(0);
}

Color Material::GetColor(const QString& property) const {
  const glm::vec4 channels = GetVector(property);
  return {channels.r, channels.g, channels.b, channels.a};
}

std::shared_ptr<const Texture> Material::GetTexture(const QString& property) const {
  const auto* texture = std::get_if<std::shared_ptr<const Texture>>(Find(property));
  return texture ? *texture : nullptr;
}

const Material::Value* Material::Find(const QString& property) const {
  // A value that was set hides the default even when its kind does not fit: a texture set on a
  // float property reads as 0.
  if (const auto set = properties_.find(property); set != properties_.end()) return &set->second;
  const std::vector<ShaderProperty>& defaults = FindShader(shaderName_).Properties;
  const auto found = std::ranges::find(defaults, property, &ShaderProperty::Name);
  return found == defaults.end() ? nullptr : &found->Default;
}

Material Overridden(const Material& original, Material replacement) {
  replacement.SetInt("_DoubleSided", original.GetInt("_DoubleSided"));
  // An opaque original without a cutoff has no holes to carry over, so the replacement keeps its
  // own colour and texture.
  if (original.GetFloat("_Cutoff") > 0 || original.GetInt("_Transparent") != 0) {
    Color color = replacement.GetColor("_BaseColor");
    // Both alphas count: 0.5 and 0.5 give 0.25.
    color.A *= original.GetColor("_BaseColor").A;
    replacement.SetColor("_BaseColor", color);
    replacement.SetFloat("_Cutoff", original.GetFloat("_Cutoff"));
    replacement.SetInt("_Transparent", original.GetInt("_Transparent"));
    replacement.SetMainTexture(original.MainTexture());
  }
  return replacement;
}

}  // namespace Kivos::Engine
