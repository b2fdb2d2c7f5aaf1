/*
 * Pins down how the avatar and colour records read, write, compare and look up their data, mostly
 * by feeding JSON in and checking the result or the material it reaches. One sample definition
 * serves the tests of storage, equality and worn assets. The fixture's log is compared as a whole
 * list, so a message too many fails a test just as a missing one does.
 */
#include "engine/render/material.h"
#include "models/avatar_definition.h"
#include "models/color_presets.h"
#include "models/slot_settings.h"
#include "platform/json/json.h"
#include "support/runtime_test.h"

namespace Kivos::Models {
namespace {

using Engine::Color;
using Records = Testing::RuntimeTest;

// Compared as text with what ToJson writes, so the order of the keys and the lack of spaces
// matter.
const QString kDefinition =
    R"({"BodyTypeLabel":"female","Clothes":["hair-0001-bob_skin0000","underwearTop-0003-bra_skin0000"],)"
    R"("FaceBlendshapes":[{"Category":"lips","AssetName":"e","IsEnabled":true}],"EyeColor":"a","EyebrowColor":"b",)"
    R"("FacialHairColor":"c","HairColor":"d","SkinColor":"e"})";

TEST_F(Records, ADefinitionKeepsItsStoredForm) {
  EXPECT_EQ(KivosAvatarDefinition::FromJson(kDefinition)->ToJson(), kDefinition);
  EXPECT_EQ(
      KivosAvatarDefinition().ToJson(),
      R"({"BodyTypeLabel":"","Clothes":[],"FaceBlendshapes":[],"EyeColor":"EyeColor_DarkBrown","EyebrowColor":"HairColor_DarkBrown",)"
      R"("FacialHairColor":"HairColor_DarkBrown","HairColor":"HairColor_DarkBrown","SkinColor":"skinColor_v0003"})");
  // Three outcomes to keep apart: blank text gives no definition, an absent list stays null
  // although a default definition writes it as [], and a value of the wrong type throws.
  EXPECT_EQ(KivosAvatarDefinition::FromJson(" "), nullptr);
  EXPECT_EQ(KivosAvatarDefinition::FromJson("{}")->Clothes, nullptr);
  EXPECT_THROW(KivosAvatarDefinition::FromJson(R"({"Clothes":7})"), Json::JsonError);
}

TEST_F(Records, DefinitionsAreEqualOnlyWhenTheyShareTheirArrays) {
  const auto definition = KivosAvatarDefinition::FromJson(kDefinition);
  KivosAvatarDefinition copy = *definition;
  EXPECT_EQ(copy, *definition);
  EXPECT_EQ(copy.GetHashCode(), definition->GetHashCode());
  // The same text parsed twice gives equal contents in separate arrays, which is enough to make
  // the definitions unequal.
  EXPECT_NE(*KivosAvatarDefinition::FromJson(kDefinition), *definition);
  copy.SkinColor = "f";
  EXPECT_NE(copy, *definition);
}

TEST_F(Records, AWornAssetIsFoundByItsSubcategoryInAnyCase) {
  const auto definition = KivosAvatarDefinition::FromJson(kDefinition);
  // The subcategory is what stands before the asset name's first dash, here underwearTop.
  EXPECT_EQ(definition->GetEquippedAssetNameForSubcategoryName("UNDERWEARtop"), "underwearTop-0003-bra_skin0000");
  EXPECT_EQ(definition->GetEquippedAssetNameForSubcategoryName("hat"), std::nullopt);
}

TEST_F(Records, SlotsGoByExactNameAndAreStoredByNumber) {
  EXPECT_TRUE(WardrobeSlotExtensions::IsTop("jacket"));
  EXPECT_FALSE(WardrobeSlotExtensions::IsTop("Jacket"));
  EXPECT_FALSE(WardrobeSlotExtensions::IsTop("dress"));
  EXPECT_EQ(ToString(WardrobeSubcategory::watch), "watch");

  const auto settings =
      Json::FromFieldJson<SlotSettings>(R"({"WardrobeSlotSettings":[{"Slot":18,"Unequips":[10,19]}]})");
  // By number, 18 is the hat that is looked up, and 10 and 19 come back as legs and mask.
  EXPECT_EQ(settings.GetSlotSettingForSlot("hat")->Unequips, std::vector({WardrobeSlot::legs, WardrobeSlot::mask}));
  EXPECT_EQ(settings.GetSlotSettingForSlot("Hat"), nullptr);
  // A name that matches no slot is looked up as none, so the message doesn't show the "Hat" that
  // was asked for.
  EXPECT_EQ(Log.Errors(), QStringList{"Could not find settings for slot: none"});
}

TEST_F(Records, IconColoursAreHtmlColoursOrBlack) {
  // Short forms double each digit, and alpha comes last: #1230 reads as 11, 22, 33 and alpha 00.
  // Five digits fit no form and give opaque black.
  const std::pair<const char*, Color> kCases[] = {{"#FF8000", Color::FromRgb(0xff8000)},
                                                  {"#f80", Color::FromRgb(0xff8800)},
                                                  {"#11223300", Color::FromRgb(0x112233, 0)},
                                                  {"#1230", Color::FromRgb(0x112233, 0)},
                                                  {"red", Color::FromRgb(0xff0000)},
                                                  {"", {0, 0, 0, 1}},
                                                  {"#12345", {0, 0, 0, 1}}};
  for (const auto& [code, expected] : kCases)
    EXPECT_EQ(SkinColorPreset{.IconHexCode = code}.IconColor(), expected) << code;
}

TEST_F(Records, PresetsReachTheirShaderProperties) {
  Engine::Material material;
  EyeColor::FromJson(R"({"FakeHighlightLocation":{"x":0.3,"y":0.7},"IrisMainColor":{"r":1,"g":0.5,"b":0,"a":1}})",
                     "eye")
      .ApplyToMaterial(material);
  // The two coordinates fill x and y of the shader's vector, and the rest is zero.
  EXPECT_EQ(material.GetVector("_FakeHighlightLocation"), glm::vec4(0.3F, 0.7F, 0, 0));
  EXPECT_EQ(material.GetColor("_IrisMainColor"), (Color{1, 0.5F, 0, 1}));

  const HairColor hair = HairColor::FromJson(R"({"Name":"old","UseBitangent":1,"SecondarySpecularShift":0.25})", "");
  hair.ApplyToMaterial(material);
  EXPECT_EQ(material.GetFloat("_Shift_2"), 0.25F);
  // Holds only while applying and reading back use the same property for each value compared.
  EXPECT_EQ(HairColor(material), hair);
}

TEST_F(Records, AnUnreadableColourIndexIsEmptyAndWarns) {
  EXPECT_EQ(SkinColorIndex::FromJson(SkinColorIndex{{{.Name = "tan"}}}.ToJson()).SkinColors.at(0).Name, "tan");
  // Unlike a definition with a wrong type, a broken index doesn't throw: the caller gets an empty
  // one and a warning.
  EXPECT_TRUE(FacialHairColorIndex::FromJson("{").FacialHairColors.empty());
  EXPECT_EQ(Log.Warnings(), QStringList{"Could not read hair color index, creating new one"});
}

}  // namespace
}  // namespace Kivos::Models
