/*
 * Moves colour presets between JSON, shader properties and icon colours. Preset fields reach a
 * material through small visitor objects whose overloads pick the setter or getter by the field's
 * type. Hair uses one property list for both directions, while eyes and skin are only written.
 * Single presets take their name from the caller and let JSON errors through; an index turns such
 * an error into a warning and an empty result.
 */
#include "models/color_presets.h"

#include <QColor>

#include "engine/render/material.h"
#include "models/color_codec.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace Kivos::Models {
namespace {

using Engine::Color;
using Engine::Material;

// Reads an HTML colour, with or without alpha. "#F80C" is first doubled to "#FF8800CC", then
// reordered to "#CCFF8800" for Qt, and ends as red 255, green 136, blue 0 and alpha 204/255 = 0.8.
Color ParseHtmlColor(QString text) {
  // HTML puts alpha last; Qt wants it first and has no short form with it.
  if (text.startsWith('#') && text.size() == 5) {
    // The result has nine characters, so it must pass through the reordering below as well;
    // swapping the two steps would leave alpha last.
    text = QString("#%1%1%2%2%3%3%4%4").arg(text.mid(1, 1), text.mid(2, 1), text.mid(3, 1), text.mid(4, 1));
  }
  // Only the form with alpha is reordered. Three-digit and six-digit colours, and colour names, go
  // to Qt unchanged.
  if (text.startsWith('#') && text.size() == 9) text = '#' + text.right(2) + text.mid(1, 6);
  const QColor color = QColor::fromString(text);
  if (!color.isValid()) return {};
  // `rgb()` reports full opacity whatever the colour's alpha, so the alpha is passed separately.
  return Color::FromRgb(color.rgb(), static_cast<float>(color.alpha()) / 255);
}

/// Writes a preset's field into its shader property.
struct Writer {
  Material& Target;
  void operator()(const char* property, Color value) const { Target.SetColor(property, value); }
  void operator()(const char* property, float value) const { Target.SetFloat(property, value); }
  void operator()(const char* property, int value) const { Target.SetInt(property, value); }
  // The shader vector has four components; the last two are filled with zero.
  void operator()(const char* property, glm::vec2 value) const { Target.SetVector(property, {value, 0, 0}); }
};

/// The reverse of `Writer`.
struct Reader {
  const Material& Source;
  // Takes the field by reference and assigns to it, where `Writer` takes a value. There is no
  // overload for `glm::vec2`, so a preset with such a field cannot be visited with this.
  void operator()(const char* property, Color& value) const { value = Source.GetColor(property); }
  void operator()(const char* property, float& value) const { value = Source.GetFloat(property); }
  void operator()(const char* property, int& value) const { value = Source.GetInt(property); }
};

// The single list that pairs hair fields with shader properties. Reading and writing both run
// through it, so a property added here is covered in both directions. `hair` is deduced as const
// when writing and as mutable when reading.
void VisitHairProperties(auto& hair, const auto& visit) {
  visit("_AlbedoShadowColor", hair.AlbedoShadowColor);
  visit("_AlbedoMidtoneColor", hair.AlbedoMidtoneColor);
  visit("_AlbedoHighlightColor", hair.AlbedoHighlightColor);
  visit("_ShadowColor", hair.ShadowColor);
  visit("_Smoothness", hair.Smoothness);
  visit("_kAmb", hair.kAmb);
  visit("_FresnelBlend", hair.FresnelBlend);
  visit("_UseBitangent", hair.UseBitangent);
  visit("_Shininess_1", hair.PrimarySpecularShininess);
  visit("_Shift_1", hair.PrimarySpecularShift);
  visit("_Spread_1", hair.PrimarySpecularSpread);
  visit("_Tint_1", hair.PrimarySpecularTint);
  visit("_Shininess_2", hair.SecondarySpecularShininess);
  visit("_Shift_2", hair.SecondarySpecularShift);
  visit("_Spread_2", hair.SecondarySpecularSpread);
  visit("_Tint_2", hair.SecondarySpecularTint);
}

template <class Preset>
Preset ReadPreset(const QString& json, const QString& name) {
  auto preset = Json::FromFieldJson<Preset>(json);
  // Replaces any name in the JSON, so the preset bears the name under which the caller asked for
  // it.
  preset.Name = name;
  return preset;
}

template <class Index>
Index ReadIndex(const QString& json, const char* warning) {
  try {
    return Json::FromFieldJson<Index>(json);
  } catch (const Json::JsonError&) {
    LogWarning(warning);
    return {};
  }
}

// Shared by the hair and facial hair indexes, which therefore log the same text.
constexpr const char* kHairIndexWarning = "Could not read hair color index, creating new one";

}  // namespace

EyeColor EyeColor::FromJson(const QString& json, const QString& name) {
  return ReadPreset<EyeColor>(json, name);
}
QString EyeColor::ToJson() const {
  return Json::ToFieldJson(*this);
}
Color EyeColor::InnerIconColor() const {
  return ParseHtmlColor(InnerIconHexCode);
}
Color EyeColor::OuterIconColor() const {
  return ParseHtmlColor(OuterIconHexCode);
}

void EyeColor::ApplyToMaterial(Material& material) const {
  // The overload follows each field's declared type, so changing a type in the header also changes
  // which material setter is called.
  const Writer write{material};
  write("_IrisMainColor", IrisMainColor);
  write("_ScleraColor", ScleraColor);
  write("_PupilSize", PupilSize);
  write("_IrisSize", IrisSize);
  write("_PupilColor", PupilColor);
  write("_IrisCenterColor", IrisCenterColor);
  write("_ShadowColor", ShadowColor);
  write("_ShadowIntensity", ShadowIntensity);
  write("_FakeHighlightSize", FakeHighlightSize);
  write("_FakeHighlightLocation", FakeHighlightLocation);
  write("_FakeHighlightColor", FakeHighlightColor);
  write("_ParallaxStrength", ParallaxStrength);
  write("_IrisRimColor", IrisRimColor);
  write("_IrisRimSize", IrisRimSize);
  write("_IrisRimBlur", IrisRimBlur);
  write("_Smoothness", Smoothness);
  write("_ReflectiveSpecAmount", ReflectiveSpecAmount);
  write("_RingNoiseColor", RingNoiseColor);
  write("_RingNoiseRange", RingNoiseRange);
  write("_RingNoiseDensity", RingNoiseDensity);
}

HairColor::HairColor(const Material& material) {
  // Fills only what the property list names, which is why the name and icon code stay empty.
  VisitHairProperties(*this, Reader{material});
}
HairColor HairColor::FromJson(const QString& json, const QString& name) {
  return ReadPreset<HairColor>(json, name);
}
void HairColor::ApplyToMaterial(Material& material) const {
  VisitHairProperties(*this, Writer{material});
}
Color HairColor::IconColor() const {
  return ParseHtmlColor(IconHexCode);
}

// Facial hair has a single shader value, so it reads and writes `_BaseColor` directly without a
// visitor.
FacialHairColor::FacialHairColor(const Material& material) : AlbedoColor(material.GetColor("_BaseColor")) {}
void FacialHairColor::ApplyToMaterial(Material& material) const {
  material.SetColor("_BaseColor", AlbedoColor);
}
Color FacialHairColor::IconColor() const {
  return ParseHtmlColor(IconHexCode);
}

// Takes the name before the JSON, the reverse of the eye and hair versions. Both are strings, so
// the compiler does not notice swapped arguments.
SkinColorPreset SkinColorPreset::FromJson(const QString& name, const QString& json) {
  return ReadPreset<SkinColorPreset>(json, name);
}
QString SkinColorPreset::ToJson() const {
  return Json::ToFieldJson(*this);
}
Color SkinColorPreset::IconColor() const {
  return ParseHtmlColor(IconHexCode);
}

void SkinColorPreset::ApplyToMaterial(Material& material) const {
  // Skin properties have their own `_PSkin` names, so this leaves the `_Smoothness` used by eyes
  // and hair untouched.
  const Writer write{material};
  write("_PSkinColor", SkinColor);
  write("_PSkinSpecColor", SpecColor);
  write("_PSkinGlossiness", Smoothness);
  write("_PSkinSSSColor", ScatterColor);
  write("_PSkinTranslucencyLevel", TranslucencyLevel);
}

// An empty index can mean either a valid empty record or unreadable JSON; only the logged warning
// tells them apart.
EyeColorIndex EyeColorIndex::FromJson(const QString& json) {
  return ReadIndex<EyeColorIndex>(json, "Could not read eye color index, creating new one...");
}
HairColorIndex HairColorIndex::FromJson(const QString& json) {
  return ReadIndex<HairColorIndex>(json, kHairIndexWarning);
}
FacialHairColorIndex FacialHairColorIndex::FromJson(const QString& json) {
  return ReadIndex<FacialHairColorIndex>(json, kHairIndexWarning);
}
SkinColorIndex SkinColorIndex::FromJson(const QString& json) {
  return ReadIndex<SkinColorIndex>(json, "Could not read skin color index, creating new one...");
}

// Writes the whole index, presets with their names and icon codes included, in the field form that
// `FromJson` reads.
QString EyeColorIndex::ToJson() const {
  return Json::ToFieldJson(*this);
}
QString HairColorIndex::ToJson() const {
  return Json::ToFieldJson(*this);
}
QString FacialHairColorIndex::ToJson() const {
  return Json::ToFieldJson(*this);
}
QString SkinColorIndex::ToJson() const {
  return Json::ToFieldJson(*this);
}

}  // namespace Kivos::Models
