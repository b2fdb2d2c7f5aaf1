/*
 * Turns a colour preset's name into changes on the avatar's materials. Each setter picks a preset
 * list from the asset manager and a test for the materials it concerns, then leaves the work to
 * `SetColor`. That looks the name up, stores it as the current one and applies the preset to the
 * materials that pass the test. The lists are fetched anew on each call, so a record loaded later
 * is picked up by the next one.
 */
#include "avatar/color_controllers.h"

#include <algorithm>

#include "content/asset_manager.h"
#include "core/app_context.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Kivos::Avatars {
namespace {

// The lambda keeps the pointer, not a copy of the text, so the string must outlive the selector.
// The comparison is exact.
auto WithShader(const char* shaderName) {
  return [shaderName](const Engine::Material& material) { return material.ShaderName() == shaderName; };
}

// A looser test than the one by shader: "f_eyebrowmaterial_01" passes for "EyebrowMaterial", since
// case and surrounding text do not count.
auto WithNameContaining(const char* part) {
  return [part](const Engine::Material& material) { return material.Name().contains(part, Qt::CaseInsensitive); };
}

/// The presets of a record; none while it has not been loaded.
template <class Index, class Preset>
const std::vector<Preset>& PresetsOf(const Index* record, std::vector<Preset> Index::* list) {
  // A static, because the function returns a reference and needs an empty list that outlives the
  // call.
  static const std::vector<Preset> kNone;
  return record ? record->*list : kNone;
}

const std::vector<Models::FacialHairColor>& FacialHairColors() {
  return PresetsOf(Context().AssetManager().FacialHairColorIndex(), &Models::FacialHairColorIndex::FacialHairColors);
}

template <class Preset, class Selector>
void SetColor(const std::vector<Preset>& presets, const QString& name, QString& current,
              Engine::SkinnedMeshRenderer* renderer, Selector selects) {
  const auto preset = std::ranges::find(presets, name, &Preset::Name);
  if (preset == presets.end()) return;
  // When the current colour is applied again, `name` and `current` are the same string, and this
  // changes nothing. It comes before the renderer test so that the choice lasts without a
  // renderer.
  current = preset->Name;
  if (renderer == nullptr) return;
  for (const auto& material : renderer->Materials()) {
    // No early exit: a mesh may have several materials that pass, and each gets the preset.
    if (selects(*material)) preset->ApplyToMaterial(*material);
  }
}

}  // namespace

void EyeColorController::SetEyeColor(Engine::SkinnedMeshRenderer* renderer, const QString& eyeColor) {
  SetColor(GetAllEyeColors(), eyeColor, currentEyeColor, renderer, WithShader(Engine::ShaderNames::Eye));
}

const std::vector<Models::EyeColor>& EyeColorController::GetAllEyeColors() {
  return PresetsOf(Context().AssetManager().EyeColorIndex(), &Models::EyeColorIndex::EyeColors);
}

void HairColorController::SetHairColor(Engine::SkinnedMeshRenderer* renderer, const QString& hairColor) {
  SetColor(GetAllHairColors(), hairColor, currentHairColor, renderer, WithShader(Engine::ShaderNames::Hair));
}

void HairColorController::SetEyebrowColor(Engine::SkinnedMeshRenderer* renderer, const QString& eyebrowColor) {
  SetColor(FacialHairColors(), eyebrowColor, currentEyebrowColor, renderer, WithNameContaining("EyebrowMaterial"));
}

void HairColorController::SetFacialHairColor(Engine::SkinnedMeshRenderer* renderer, const QString& facialHairColor) {
  SetColor(FacialHairColors(), facialHairColor, currentFacialHairColor, renderer,
           WithNameContaining("FacialHairMaterial"));
}

const std::vector<Models::HairColor>& HairColorController::GetAllHairColors() {
  return PresetsOf(Context().AssetManager().HairColorIndex(), &Models::HairColorIndex::HairColors);
}

void SkinColorController::SetSkinColor(Engine::SkinnedMeshRenderer* renderer, const QString& skinColor) {
  SetColor(GetAllSkinColors(), skinColor, currentSkinColor, renderer, WithShader(Engine::ShaderNames::Skin));
}

const std::vector<Models::SkinColorPreset>& SkinColorController::GetAllSkinColors() {
  return PresetsOf(Context().AssetManager().SkinColorIndex(), &Models::SkinColorIndex::SkinColors);
}

}  // namespace Kivos::Avatars
