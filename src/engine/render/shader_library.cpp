/*
 * Holds the table of built-in shaders, each with its GLSL and the default values of its
 * properties, and finds them by name. The table is built at the first lookup and does not change
 * afterwards.
 */
#include "engine/render/shader_library.h"

#include <algorithm>

#include "engine/render/gl/glsl.h"

namespace Kivos::Engine {
namespace {

// `Lit` must stay the first entry, because `FindShader` falls back to the front of the list.
std::vector<Shader> BuiltInShaders() {
  // Alpha is given apart from the hex value: `rgb(0x2c1850, 0.58F)` is 58 percent opaque.
  const auto rgb = [](std::uint32_t value, float alpha = 1) { return Color::FromRgb(value, alpha); };
  const Color white = rgb(0xffffff);
  // A typed null, so that the default of `_Alpha` is held as a texture.
  const std::shared_ptr<const Texture> none;
  // The C++ type of a default sets the type of its uniform, so a literal's suffix matters:
  // `_UseBitangent` is the integer 0, but `_Metallic` is the float 0.0F. A closing `true` sets
  // `Pointwise`; entries without it, such as `GroundShadow`, get false.
  return {
      {ShaderNames::Lit,
       Gl::Glsl::kLit,
       {{"_BaseColor", white},
        {"_Smoothness", 0.25F},
        {"_Metallic", 0.0F},
        {"_EmissionColor", rgb(0x000000)},
        {"_Cutoff", 0.0F}}},
      {ShaderNames::Skin,
       Gl::Glsl::kSkin,
       {{"_PSkinColor", rgb(0xe9b593)},
        {"_PSkinSpecColor", rgb(0xfff2e6)},
        {"_PSkinGlossiness", 0.48F},
        {"_PSkinSSSColor", rgb(0xe8664d)},
        {"_PSkinTranslucencyLevel", 0.6F}}},
      {ShaderNames::Hair,
       Gl::Glsl::kHair,
       {{"_AlbedoShadowColor", rgb(0x24130e)},
        {"_AlbedoMidtoneColor", rgb(0x4a2a1c)},
        {"_AlbedoHighlightColor", rgb(0x74462c)},
        {"_ShadowColor", rgb(0x8c7078)},
        {"_Smoothness", 0.55F},
        {"_kAmb", 1.0F},
        {"_FresnelBlend", 0.5F},
        {"_UseBitangent", 0},
        {"_Shininess_1", 90.0F},
        {"_Shift_1", 0.1F},
        {"_Spread_1", 0.2F},
        {"_Tint_1", rgb(0xffe9d6)},
        {"_Shininess_2", 24.0F},
        {"_Shift_2", -0.15F},
        {"_Spread_2", 0.4F},
        {"_Tint_2", rgb(0xa8663c)}}},
      {ShaderNames::Eye,
       Gl::Glsl::kEye,
       {{"_IrisMainColor", rgb(0x4a2512)},
        {"_IrisCenterColor", rgb(0xa8622a)},
        {"_ScleraColor", rgb(0xfdfaf7)},
        {"_PupilColor", rgb(0x0e0908)},
        {"_IrisSize", 0.6F},
        {"_PupilSize", 0.56F},
        {"_IrisRimColor", rgb(0x1c0f0a)},
        {"_IrisRimSize", 0.12F},
        {"_IrisRimBlur", 0.15F},
        {"_RingNoiseColor", rgb(0xd9964e, 0.3F)},
        {"_RingNoiseRange", 0.7F},
        {"_RingNoiseDensity", 24.0F},
        {"_ShadowColor", rgb(0x70566a)},
        {"_ShadowIntensity", 0.45F},
        {"_FakeHighlightColor", white},
        {"_FakeHighlightSize", 0.24F},
        {"_FakeHighlightLocation", glm::vec4(-0.36F, 0.38F, 0, 0)},
        {"_ParallaxStrength", 0.3F},
        {"_Smoothness", 0.9F},
        {"_ReflectiveSpecAmount", 0.5F}}},
      {ShaderNames::Unlit, Gl::Glsl::kUnlit, {{"_BaseColor", white}, {"_Cutoff", 0.0F}}, true},
      {ShaderNames::GroundShadow, Gl::Glsl::kGroundShadow, {{"_BaseColor", rgb(0x2c1850, 0.58F)}, {"_Transparent", 1}}},
      {ShaderNames::AlphaStream, Gl::Glsl::kAlphaStream, {}, true},
      {ShaderNames::AlphaCombine, Gl::Glsl::kAlphaCombine, {{"_Alpha", none}}, true},
  };
}

}  // namespace

const Shader& FindShader(const QString& name) {
  // Initialised once, even if several threads call at the same time. As the list never grows,
  // references into it stay valid until the program ends.
  static const std::vector<Shader> kShaders = BuiltInShaders();
  // The match is exact and heeds case: "custom/hair" does not find `Hair` and so gives `Lit`.
  const auto found = std::ranges::find(kShaders, name, &Shader::Name);
  return found == kShaders.end() ? kShaders.front() : *found;
}

}  // namespace Kivos::Engine
