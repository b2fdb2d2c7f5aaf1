/*
 * Builds the starter pack's records afresh on each call, from constant colour tables, the slot
 * enum and the list of face shapes. Each colour function walks its table from top to bottom, so
 * the order of rows is the order of presets. The hair and facial hair functions share one table,
 * which keeps their names in step. Nothing here changes shared data, so the functions can be
 * called in any order.
 */
#include "pack/records.h"

#include "engine/render/material.h"
#include "pack/art/model.h"

namespace Kivos::Pack {
namespace {

using Engine::Color;
using Models::WardrobeSlot;

/// The three colours of one eye preset, from the rim inwards.
struct Iris {
  // Follows "EyeColor_" in the preset's name, so a change here renames the preset.
  const char* Name;
  std::uint32_t Rim, Main, Centre;
};

constexpr Iris kIrises[] = {
    {"DarkBrown", 0x1c0f0a, 0x4a2512, 0xa8622a}, {"Espresso", 0x0f0908, 0x24150f, 0x5c3a26},
    {"Amber", 0x3d1f0a, 0x9a5a16, 0xf2b244},     {"Hazel", 0x2b2410, 0x6b5f26, 0xcfa24a},
    {"Green", 0x12291a, 0x2f7040, 0x9ccc62},     {"Teal", 0x0b2a30, 0x17787f, 0x6fdcc6},
    {"Blue", 0x101f45, 0x2760b5, 0x7cc4f5},      {"IceBlue", 0x263c52, 0x6b9cc2, 0xcdeaf7},
    {"Grey", 0x22262d, 0x626c79, 0xbcc5cc},      {"Violet", 0x22123f, 0x5f3ba8, 0xc79bf2},
};

/// The colours of one hair preset; `Brow` is that of the brows and beards of the same name.
struct Hair {
  const char* Name;
  std::uint32_t Shadow, Midtone, Highlight, Brow;
};

// A new row adds both a hair preset and a facial hair preset.
constexpr Hair kHairs[] = {
    {"Black", 0x0c0b10, 0x1e1c24, 0x3c3a4a, 0x1a181e},    {"DarkBrown", 0x24130e, 0x4a2a1c, 0x74462c, 0x3a2117},
    {"Chestnut", 0x3d1f12, 0x74401f, 0xa5683a, 0x5c3319}, {"Auburn", 0x42130e, 0x862e1a, 0xbb5430, 0x6b2616},
    {"Copper", 0x7a2c0f, 0xc65c20, 0xee9148, 0xa34a1b},   {"Honey", 0x7d5223, 0xc4924a, 0xebc47e, 0x94692f},
    {"Platinum", 0xa88f68, 0xe3d2a9, 0xfaf1d8, 0xb39d74}, {"Silver", 0x62656f, 0xabaeb8, 0xe2e4ea, 0x83868f},
    {"Rose", 0x9c3560, 0xe873a0, 0xffb0c9, 0xb85580},     {"Lavender", 0x513a8f, 0x957bd9, 0xcbb8f7, 0x715aad},
    {"Ocean", 0x122a63, 0x2a5cb8, 0x5e9be8, 0x22448a},    {"Mint", 0x1e7063, 0x52bda3, 0xa0ebd2, 0x38907c},
};

/// One skin tone and the colour that it scatters beneath the surface.
struct Skin {
  std::uint32_t Tone, Scatter;
};

// A row's place gives the preset its number in SkinColors, so a row put in the middle renames all
// those after it.
constexpr Skin kSkins[] = {
    {0xf5d3c6, 0xf58a78}, {0xf0c3aa, 0xf07860}, {0xe9b593, 0xe8664d}, {0xdfae7f, 0xdc6c42}, {0xcc9468, 0xd05a38},
    {0xb47a50, 0xbc4a2c}, {0x996240, 0xa63d24}, {0x7d4b31, 0x8c301c}, {0x663d29, 0x702516}, {0x503023, 0x541c12},
};

// Pads to six digits, so that 0x0b2a30 gives "#0B2A30" and keeps its leading zero. The value must
// not exceed 0xffffff, or more digits come out.
QString HexOf(std::uint32_t rgb) {
  return QString("#%1").arg(rgb, 6, 16, QChar('0')).toUpper();
}

// Blends the colour channels alone: a `part` of 0 gives `from` and 1 gives `to`. The alpha stays
// that of `from`, whatever `to` has.
Color Towards(Color from, Color to, float part) {
  return {std::lerp(from.R, to.R, part), std::lerp(from.G, to.G, part), std::lerp(from.B, to.B, part), from.A};
}

}  // namespace

Models::EyeColorIndex EyeColors() {
  // Never drawn with; it is here to be asked for the shader's default values.
  const Engine::Material eye(Engine::ShaderNames::Eye);
  Models::EyeColorIndex index;
  // The names bind by position to the fields of Iris. The three colours have one type, so
  // reordering those fields would swap colours without an error.
  for (const auto& [name, rim, main, centre] : kIrises) {
    // The icon shows the centre and main colours but not the rim. The ring noise is the centre
    // colour moved a quarter of the way to white, so a channel of 0.6 becomes 0.7, while its alpha
    // is the shader's own.
    index.EyeColors.push_back({
        .Name = QString("EyeColor_") + name,
        .InnerIconHexCode = HexOf(centre),
        .OuterIconHexCode = HexOf(main),
        .IrisMainColor = Color::FromRgb(main),
        .ScleraColor = eye.GetColor("_ScleraColor"),
        .PupilSize = eye.GetFloat("_PupilSize"),
        .IrisSize = eye.GetFloat("_IrisSize"),
        .PupilColor = eye.GetColor("_PupilColor"),
        .IrisCenterColor = Color::FromRgb(centre),
        .ShadowColor = eye.GetColor("_ShadowColor"),
        .ShadowIntensity = eye.GetFloat("_ShadowIntensity"),
        .FakeHighlightSize = eye.GetFloat("_FakeHighlightSize"),
        .FakeHighlightLocation = glm::vec2(eye.GetVector("_FakeHighlightLocation")),
        .FakeHighlightColor = eye.GetColor("_FakeHighlightColor"),
        .ParallaxStrength = eye.GetFloat("_ParallaxStrength"),
        .IrisRimColor = Color::FromRgb(rim),
        .IrisRimSize = eye.GetFloat("_IrisRimSize"),
        .IrisRimBlur = eye.GetFloat("_IrisRimBlur"),
        .Smoothness = eye.GetFloat("_Smoothness"),
        .ReflectiveSpecAmount = eye.GetFloat("_ReflectiveSpecAmount"),
        .RingNoiseColor = Towards(Color::FromRgb(centre, eye.GetColor("_RingNoiseColor").A), {1, 1, 1}, 0.25F),
        .RingNoiseRange = eye.GetFloat("_RingNoiseRange"),
        .RingNoiseDensity = eye.GetFloat("_RingNoiseDensity"),
    });
  }
  return index;
}

Models::HairColorIndex HairColors() {
  Models::HairColorIndex index;
  for (const Hair& hair : kHairs) {
    // Starts from the hair shader's defaults, and the lines below replace just what the table
    // decides. The reference holds until the next emplace_back, which may move the presets.
    Models::HairColor& preset = index.HairColors.emplace_back(Engine::Material(Engine::ShaderNames::Hair));
    preset.Name = QString("HairColor_") + hair.Name;
    preset.IconHexCode = HexOf(hair.Midtone);
    preset.AlbedoShadowColor = Color::FromRgb(hair.Shadow);
    preset.AlbedoMidtoneColor = Color::FromRgb(hair.Midtone);
    // Must be set before the two tints, which are worked out from it. A highlight channel of 0.5
    // gives 0.875 in the primary tint and 0.6 in the secondary.
    preset.AlbedoHighlightColor = Color::FromRgb(hair.Highlight);
    // Light that has been through a strand takes its colour; the sheen off its surface hardly does.
    preset.PrimarySpecularTint = Towards(preset.AlbedoHighlightColor, {1, 1, 1}, 0.75F);
    preset.SecondarySpecularTint = Towards(preset.AlbedoHighlightColor, {1, 1, 1}, 0.2F);
  }
  return index;
}

Models::FacialHairColorIndex FacialHairColors() {
  Models::FacialHairColorIndex index;
  for (const Hair& hair : kHairs) {
    Models::FacialHairColor& preset = index.FacialHairColors.emplace_back();
    // The prefix is that of the hair presets, not one for facial hair, because the two are matched
    // by name.
    preset.Name = QString("HairColor_") + hair.Name;
    // The icon takes the brow colour, so it differs from the hair preset's icon, which takes the
    // midtone.
    preset.IconHexCode = HexOf(hair.Brow);
    preset.AlbedoColor = Color::FromRgb(hair.Brow);
  }
  return index;
}

Models::SkinColorIndex SkinColors() {
  const Engine::Material skin(Engine::ShaderNames::Skin);
  Models::SkinColorIndex index;
  for (const auto& [tone, scatter] : kSkins) {
    // The size is read before the new preset goes in, so the first is "skinColor_v0001" and the
    // tenth "skinColor_v0010".
    index.SkinColors.push_back({
        .Name = QString("skinColor_v%1").arg(index.SkinColors.size() + 1, 4, 10, QChar('0')),
        .IconHexCode = HexOf(tone),
        .SkinColor = Color::FromRgb(tone),
        .SpecColor = skin.GetColor("_PSkinSpecColor"),
        .Smoothness = skin.GetFloat("_PSkinGlossiness"),
        .ScatterColor = Color::FromRgb(scatter),
        .TranslucencyLevel = skin.GetFloat("_PSkinTranslucencyLevel"),
    });
  }
  return index;
}

// Gives each slot a setting, and makes a dress and the clothes it replaces take each other off.
Models::SlotSettings SlotSettings() {
  const std::vector underDress = {WardrobeSlot::hoodie, WardrobeSlot::shirt, WardrobeSlot::jacket, WardrobeSlot::legs};
  Models::SlotSettings settings;
  // Counts through the enum by number, which needs slots that run from 0 without gaps and end with
  // `mask`. A slot numbered after `mask` would get no setting.
  for (int value = 0; value <= static_cast<int>(WardrobeSlot::mask); ++value) {
    Models::SlotSetting& setting =
        settings.WardrobeSlotSettings.emplace_back(Models::SlotSetting{static_cast<WardrobeSlot>(value)});
    if (setting.Slot == WardrobeSlot::dress) setting.Unequips = underDress;
    // The reverse of the line above: putting on a shirt takes off the dress, just as the dress
    // takes off the shirt. `underDress` does not hold the dress itself, so this cannot overwrite
    // the list just set. Other slots keep an empty list.
    if (std::ranges::count(underDress, setting.Slot) > 0) setting.Unequips = {WardrobeSlot::dress};
  }
  return settings;
}

Models::FaceElementCatalog FaceCatalog() {
  Models::FaceElementCatalog catalog{{}};
  for (const FaceShape& shape : ListFaceShapes()) {
    // The id joins part and name, as in "ears-round", so no two shapes of one part may share a
    // name. PackWriter::AddFaceThumbnail begins its keys in the same way.
    catalog.Assets.push_back({.Guid = QString::fromStdString(shape.Part + '-' + shape.Name),
                              .AssetName = QString::fromStdString(shape.Name),
                              .Subcategory = QString::fromStdString(shape.Part),
                              .DisplayName = QString::fromStdString(shape.Title),
                              .Rarity = "basic"});
  }
  return catalog;
}

}  // namespace Kivos::Pack
