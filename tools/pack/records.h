#pragma once

#include "models/asset_index.h"
#include "models/color_presets.h"
#include "models/slot_settings.h"

// The starter pack's content records. A preset takes what it does not say from its shader's defaults.
namespace Kivos::Pack {

Models::EyeColorIndex EyeColors();
Models::HairColorIndex HairColors();
/// One for each hair colour and of the same name, since the editor offers the hair presets for brows and beards.
Models::FacialHairColorIndex FacialHairColors();
/// From very light to very dark.
Models::SkinColorIndex SkinColors();
Models::SlotSettings SlotSettings();
Models::FaceElementCatalog FaceCatalog();

}  // namespace Kivos::Pack
