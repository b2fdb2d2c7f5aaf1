#pragma once

#include <QString>
#include <map>
#include <memory>
#include <variant>

#include <glm/vec4.hpp>

#include "engine/render/color.h"
#include "engine/render/shader_names.h"
#include "engine/render/texture.h"

namespace Kivos::Engine {

/// A shader, chosen by name, with values for its properties. A plain value that any thread may build or copy.
///
/// A property that is not set has its shader's default, and one that the shader lacks is kept but does nothing.
/// A material whose shader does not exist is drawn as `ShaderNames::Lit`.
class Material {
 public:
  using Value = std::variant<float, int, glm::vec4, Color, std::shared_ptr<const Texture>>;

  /// The property that holds the main texture in every surface shader.
  static constexpr char kMainTexture[] = "_BaseMap";

  explicit Material(QString shaderName = ShaderNames::Lit, QString name = {});

  const QString& Name() const { return name_; }
  void SetName(QString name) { name_ = std::move(name); }
  const QString& ShaderName() const { return shaderName_; }

  void SetFloat(const QString& property, float value) { properties_[property] = value; }
  void SetInt(const QString& property, int value) { properties_[property] = value; }
  void SetVector(const QString& property, glm::vec4 value) { properties_[property] = value; }
  void SetColor(const QString& property, Color value) { properties_[property] = value; }
  void SetTexture(const QString& property, std::shared_ptr<const Texture> value);
  void SetMainTexture(std::shared_ptr<const Texture> value) { SetTexture(kMainTexture, std::move(value)); }

  /// The getters give the value set, else the shader's default, else zero. Floats and integers stand for each other,
  /// as do vectors and colours.
  float GetFloat(const QString& property) const;
  int GetInt(const QString& property) const;
  glm::vec4 GetVector(const QString& property) const;
  Color GetColor(const QString& property) const;
  std::shared_ptr<const Texture> GetTexture(const QString& property) const;
  std::shared_ptr<const Texture> MainTexture() const { return GetTexture(kMainTexture); }

  /// The properties that were set.
  const std::map<QString, Value>& Properties() const { return properties_; }

  bool operator==(const Material&) const = default;

 private:
  const Value* Find(const QString& property) const;

  QString shaderName_;
  QString name_;
  std::map<QString, Value> properties_;
};

/// `replacement`, made to cover just what `original` does: it takes over its sidedness, its transparency and its holes.
Material Overridden(const Material& original, Material replacement);

}  // namespace Kivos::Engine
