#pragma once

#include <QString>
#include <vector>

#include "models/color_presets.h"

namespace Kivos::Engine {
class SkinnedMeshRenderer;
}

// The controllers hold one avatar's current colour presets, and write them into its renderer's own materials.
// A name that the asset manager's list lacks changes nothing. With a null renderer the name is only remembered.
// A rebuild replaces the materials, so the current colours must be applied again after it.

namespace Kivos::Avatars {

/// The colour of an avatar's eyes.
class EyeColorController {
 public:
  void SetEyeColor(Engine::SkinnedMeshRenderer* renderer, const QString& eyeColor);
  void ApplyCurrentEyeColor(Engine::SkinnedMeshRenderer* renderer) { SetEyeColor(renderer, currentEyeColor); }
  static const std::vector<Models::EyeColor>& GetAllEyeColors();

  QString currentEyeColor = "EyeColor_DarkBrown";
};

/// The colours of an avatar's hair, eyebrows and facial hair. The last two come from the facial-hair presets.
class HairColorController {
 public:
  void SetHairColor(Engine::SkinnedMeshRenderer* renderer, const QString& hairColor);
  void SetEyebrowColor(Engine::SkinnedMeshRenderer* renderer, const QString& eyebrowColor);
  void SetFacialHairColor(Engine::SkinnedMeshRenderer* renderer, const QString& facialHairColor);
  void ApplyCurrentHairColor(Engine::SkinnedMeshRenderer* renderer) { SetHairColor(renderer, currentHairColor); }
  void ApplyCurrentEyebrowColor(Engine::SkinnedMeshRenderer* renderer) {
    SetEyebrowColor(renderer, currentEyebrowColor);
  }
  void ApplyCurrentFacialHairColor(Engine::SkinnedMeshRenderer* renderer) {
    SetFacialHairColor(renderer, currentFacialHairColor);
  }
  static const std::vector<Models::HairColor>& GetAllHairColors();

  QString currentHairColor = "HairColor_DarkBrown";
  QString currentEyebrowColor = "HairColor_DarkBrown";
  QString currentFacialHairColor = "HairColor_DarkBrown";
};

/// The tone of an avatar's skin.
class SkinColorController {
 public:
  void SetSkinColor(Engine::SkinnedMeshRenderer* renderer, const QString& skinColor);
  void ApplyCurrentSkinColor(Engine::SkinnedMeshRenderer* renderer) { SetSkinColor(renderer, currentSkinColor); }
  static const std::vector<Models::SkinColorPreset>& GetAllSkinColors();

  QString currentSkinColor = "skinColor_v0003";
};

}  // namespace Kivos::Avatars
