#pragma once

#include <QString>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/color.h"
#include "platform/json/fields.h"

namespace Kivos::Engine {
class Material;
}

// A preset is a named set of shader values; docs/rendering.md says what each does. Its icon colour is its hex code
// read as an HTML colour, or opaque black when that is not one. A preset's `FromJson` throws `JsonError`; an index's
// logs a warning and gives an empty index.
namespace Kivos::Models {

/// A look of the eyes.
struct EyeColor {
  QString Name, InnerIconHexCode, OuterIconHexCode;
  Engine::Color IrisMainColor, ScleraColor;
  float PupilSize = 0, IrisSize = 0;
  Engine::Color PupilColor, IrisCenterColor, ShadowColor;
  float ShadowIntensity = 0, FakeHighlightSize = 0;
  glm::vec2 FakeHighlightLocation{0};
  Engine::Color FakeHighlightColor;
  float ParallaxStrength = 0;
  Engine::Color IrisRimColor;
  float IrisRimSize = 0, IrisRimBlur = 0, Smoothness = 0, ReflectiveSpecAmount = 0;
  Engine::Color RingNoiseColor;
  float RingNoiseRange = 0, RingNoiseDensity = 0;

  static EyeColor FromJson(const QString& json, const QString& name);
  QString ToJson() const;
  void ApplyToMaterial(Engine::Material& material) const;
  Engine::Color InnerIconColor() const;
  Engine::Color OuterIconColor() const;
  bool operator==(const EyeColor&) const = default;

  KIVOS_FIELDS(Name, InnerIconHexCode, OuterIconHexCode, IrisMainColor, ScleraColor, PupilSize, IrisSize, PupilColor,
               IrisCenterColor, ShadowColor, ShadowIntensity, FakeHighlightSize, FakeHighlightLocation,
               FakeHighlightColor, ParallaxStrength, IrisRimColor, IrisRimSize, IrisRimBlur, Smoothness,
               ReflectiveSpecAmount, RingNoiseColor, RingNoiseRange, RingNoiseDensity)
};

/// A look of the hair.
struct HairColor {
  QString Name, IconHexCode;
  Engine::Color AlbedoShadowColor, AlbedoMidtoneColor, AlbedoHighlightColor, ShadowColor;
  float Smoothness = 0, kAmb = 0, FresnelBlend = 0;
  int UseBitangent = 0;
  float PrimarySpecularShininess = 0, PrimarySpecularShift = 0, PrimarySpecularSpread = 0;
  Engine::Color PrimarySpecularTint;
  float SecondarySpecularShininess = 0, SecondarySpecularShift = 0, SecondarySpecularSpread = 0;
  Engine::Color SecondarySpecularTint;

  HairColor() = default;
  /// The material's current values, with no name and no icon.
  explicit HairColor(const Engine::Material& material);
  static HairColor FromJson(const QString& json, const QString& name);
  void ApplyToMaterial(Engine::Material& material) const;
  Engine::Color IconColor() const;
  bool operator==(const HairColor&) const = default;

  KIVOS_FIELDS(Name, IconHexCode, AlbedoShadowColor, AlbedoMidtoneColor, AlbedoHighlightColor, ShadowColor, Smoothness,
               kAmb, FresnelBlend, UseBitangent, PrimarySpecularShininess, PrimarySpecularShift, PrimarySpecularSpread,
               PrimarySpecularTint, SecondarySpecularShininess, SecondarySpecularShift, SecondarySpecularSpread,
               SecondarySpecularTint)
};

/// A colour of facial hair or eyebrows.
struct FacialHairColor {
  QString Name, IconHexCode;
  Engine::Color AlbedoColor;

  FacialHairColor() = default;
  /// The material's current colour, with no name and no icon.
  explicit FacialHairColor(const Engine::Material& material);
  void ApplyToMaterial(Engine::Material& material) const;
  Engine::Color IconColor() const;

  KIVOS_FIELDS(Name, IconHexCode, AlbedoColor)
};

/// A skin tone. Its name is also the key of its skin-colour containers.
struct SkinColorPreset {
  QString Name, IconHexCode;
  Engine::Color SkinColor, SpecColor;
  float Smoothness = 0;
  Engine::Color ScatterColor;
  float TranslucencyLevel = 0;

  static SkinColorPreset FromJson(const QString& name, const QString& json);
  QString ToJson() const;
  void ApplyToMaterial(Engine::Material& material) const;
  Engine::Color IconColor() const;

  KIVOS_FIELDS(Name, IconHexCode, SkinColor, SpecColor, Smoothness, ScatterColor, TranslucencyLevel)
};

/// The content record "EyeColors".
struct EyeColorIndex {
  std::vector<EyeColor> EyeColors;

  static EyeColorIndex FromJson(const QString& json);
  QString ToJson() const;
  KIVOS_FIELDS(EyeColors)
};

/// The content record "HairColors".
struct HairColorIndex {
  std::vector<HairColor> HairColors;

  static HairColorIndex FromJson(const QString& json);
  QString ToJson() const;
  KIVOS_FIELDS(HairColors)
};

/// The content record "FacialHairColors", which eyebrows use too.
struct FacialHairColorIndex {
  std::vector<FacialHairColor> FacialHairColors;

  static FacialHairColorIndex FromJson(const QString& json);
  QString ToJson() const;
  KIVOS_FIELDS(FacialHairColors)
};

/// The content record "SkinColors".
struct SkinColorIndex {
  std::vector<SkinColorPreset> SkinColors;

  static SkinColorIndex FromJson(const QString& json);
  QString ToJson() const;
  KIVOS_FIELDS(SkinColors)
};

}  // namespace Kivos::Models
