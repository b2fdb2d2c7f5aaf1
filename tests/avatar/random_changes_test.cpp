/*
 * Puts an avatar through a long run of random wardrobe, colour, face and undo changes, once for
 * each body. Changes come in bursts that may share a frame; after each burst the avatar settles,
 * and the outfit is compared with the wardrobe rules and the definition with what the actor shows.
 * Meanwhile a handler on finished builds checks that shared slot assets have their loaded vertices
 * back, so the fingerprints must be taken before the first outfit loads. One seeded generator
 * feeds the choices, so adding or reordering a draw changes the rest of the run.
 */
#include <QRegularExpression>
#include <random>

#include "avatar/wardrobe/outfit_queries.h"
#include "avatar_test.h"
#include "engine/character/character.h"

namespace Kivos::Avatars {
namespace {

using Kind = Models::Subcategory::Type;
using Models::WardrobeSlot;

/// Makes seeded random changes, often several in one frame, and checks what must hold after each burst.
class RandomChangesTest : public AvatarTest, public testing::WithParamInterface<const char*> {
 protected:
  template <class List>
  auto Pick(const List& list) {
    return list[Below(std::size(list))];
  }
  // Gives 0 to bound - 1, so the bound, and any list given to Pick, must not be empty or zero. The
  // standard fixes the output of mt19937 but not that of its distributions, so a plain remainder
  // draws alike on every platform.
  int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }

  void ChangeSomething() {
    const Models::IndexAsset face = Pick(Assets().FaceCatalog()->Assets);
    const Models::IndexAsset wearable = Pick(Assets().AssetIndex()->Assets);
    const QString hair = Pick(HairColorController::GetAllHairColors()).Name;
    const QStringList layers = Ids().filter(QRegularExpression("^(shirt|hoodie|jacket|pants|shoes|hat)-"));
    // Entries are equally likely, so one that is listed twice has double weight: undo gets 2
    // chances of 14. The lambdas may hold the picks above by reference because the chosen one runs
    // before this method returns.
    const std::function<void()> changes[] = {
        [&] { Forget(Manager().AddClothingAsset(wearable.AssetName)); },
        [&] { Forget(Manager().AddClothingAsset(wearable.AssetName)); },
        [&] { Forget(Manager().AddClothingAsset(Pick(layers))); },
        [&] { Forget(Manager().AddClothingAsset(Pick(layers))); },
        [&] { Forget(Manager().RemoveClothingAsset(Pick(*Definition().Clothes))); },
        [&] { Manager().UnequipSubcategory({wearable.Subcategory, Kind::WardrobeAsset}); },
        [&] { Bus().Fire(EventTypes::AtelixUndoLastChange); },
        [&] { Bus().Fire(EventTypes::AtelixUndoLastChange); },
        [&] { Manager().SetEyeColor(Pick(EyeColorController::GetAllEyeColors()).Name); },
        [&] { Below(2) == 0 ? Manager().SetHairColor(hair) : Manager().SetEyebrowColor(hair); },
        [&] { Forget(Manager().SetSkinColor(Pick(SkinColorController::GetAllSkinColors()).Name)); },
        [&] { Actor().SetSlotFace(face.Subcategory, face.AssetName); },
        [&] { Manager().UnequipSubcategory({face.Subcategory, Kind::FaceElement}); },
        [&] {
          // One load in four draws the body from both, so about one in eight asks for the body
          // that is not the run's own.
          const auto definition =
              Manager().GetDefaultKivoForBodyType(Below(4) == 0 ? Pick(QStringList{"male", "female"}) : GetParam());
          QStringList clothes = *definition->Clothes;
          // Up to seven ids are added without regard to slot, body or repeats, so the load has
          // conflicts to settle.
          for (int i = Below(8); i > 0; --i) clothes.append(Pick(Ids()));
          definition->Clothes = Models::MakeClothes(clothes);
          Forget(Manager().LoadAvatarDefinition(definition, Below(2) == 0, true));
        },
    };
    Pick(changes)();
  }

  static void ExpectTheRulesHold() {
    const Outfit outfit = Manager().GetCurrentKivoClothingContainers();
    const Outfit tops = TopsOf(outfit);
    const bool male = Definition().BodyTypeLabel == "male";
    EXPECT_TRUE(
        FirstWithId(outfit, male ? "underwearBottom-0001-boxers_skin0000" : "underwearBottom-0002-panties_skin0000"));
    // Without tops the female body must show the bra, with two or more no underwear top may
    // remain, and with exactly one either is accepted.
    if (!male && tops.empty()) EXPECT_TRUE(FirstWithId(outfit, "underwearTop-0003-bra_skin0000"));
    if (!male && tops.size() > 1) EXPECT_FALSE(FirstInSlot(outfit, WardrobeSlot::underwearTop));
    // Two tops on one layer fail here, because the search returns the same one for both.
    for (const auto& top : tops) EXPECT_EQ(FirstOnLayer(tops, top->CollisionData.Layer), top);
    EXPECT_FALSE(FirstOnLayer(tops, 1) && FirstClosedOnLayer(tops, 2));
    if (const auto hair = FirstInSlot(outfit, WardrobeSlot::hair); hair && FirstInSlot(outfit, WardrobeSlot::hat)) {
      EXPECT_EQ(hair->assetId, "hair-0026-buzz_skin0000");
    }
  }

  static void ExpectTheDefinitionIsWhatIsShown() {
    const Models::KivosAvatarDefinition& definition = Definition();
    EXPECT_EQ(Actor().ActiveRace()->Name, definition.BodyTypeLabel);
    EXPECT_EQ(*definition.Clothes, Manager().GetCurrentKivoClothing());
    for (const auto& container : Manager().GetCurrentKivoClothingContainers()) {
      EXPECT_EQ(Assets().LoadedContainerFromAssetId(container->assetId, definition.BodyTypeLabel), container);
      for (const auto& slot : container->Slots) {
        // Exactly one: zero means that a worn slot is missing from the recipe, two that it was
        // added twice.
        EXPECT_EQ(std::ranges::count(Actor().Avatar().Data().Recipe.Slots, slot, &Engine::SlotData::Asset), 1)
            << slot->Name.toStdString();
      }
    }

    EXPECT_TRUE(Actor().HasEyeColor(definition.EyeColor) && Actor().HasHairColor(definition.HairColor) &&
                Actor().HasEyebrowColor(definition.EyebrowColor));
    const auto skin = std::ranges::find(SkinColorController::GetAllSkinColors(), definition.SkinColor,
                                        &Models::SkinColorPreset::Name);
    EXPECT_EQ(MaterialWith(Engine::ShaderNames::Skin).GetColor("_PSkinColor"), skin->SkinColor);

    QSet<QString> chosen;
    QSet<QString> shown;
    for (const auto& choice : *definition.FaceBlendshapes) chosen.insert(choice.Category + ' ' + choice.AssetName);
    // Turns a shape name into the form of the chosen ones: "Head.Nose_3_wide" would become "Nose
    // wide". Names without a number between underscores after the dot are not face choices and are
    // left out.
    for (const QString& name : ShownShapes().filter(QRegularExpression(R"(\.\w+_\d+_)"))) {
      shown.insert(name.section('.', 1).section('_', 0, 0) + ' ' + name.section('_', -1));
    }
    EXPECT_EQ(shown, chosen);
  }

  /// Compares the vertices of every worn slot asset with those that it was loaded with.
  void ExpectSharedVerticesAreRestored() {
    for (const Engine::SlotData& slot : Actor().Avatar().Data().Recipe.Slots) {
      const auto pristine = pristine_.constFind(slot.SlotName());
      // Slots that RememberPristineVertices did not cover, such as those of shoes, are passed
      // over.
      if (pristine != pristine_.constEnd())
        EXPECT_EQ(Fingerprint(*slot.Asset), *pristine) << slot.SlotName().toStdString();
    }
  }

  void RememberPristineVertices() {
    // Both bodies, whatever the run's own, because a random load can switch between them.
    for (const char* label : {"female", "male"}) {
      for (const QString& id : Ids("shirt") + Ids("hoodie") + Ids("jacket") + Ids("pants")) {
        const auto container = Testing::Await(Assets().LoadAssetContainer(id, label));
        for (const auto& slot : container->Slots) pristine_[slot->Name] = Fingerprint(*slot);
      }
    }
  }

 private:
  static std::size_t Fingerprint(const Engine::SlotDataAsset& slot) {
    // Hashes the raw bytes, so a vertex that is restored only approximately counts as changed.
    return qHashBits(slot.MeshData.Vertices.data(), slot.MeshData.Vertices.size() * sizeof(glm::vec3));
  }

  // The seed is the length of the parameter, 6 for "female" and 4 for "male", so the bodies get
  // different runs and each run can be repeated.
  std::mt19937 random_{static_cast<std::uint32_t>(qstrlen(GetParam()))};
  QHash<QString, std::size_t> pristine_;
};

TEST_P(RandomChangesTest, KeepTheAvatarSound) {
  RememberPristineVertices();
  // Subscribed before the first load, so that its build is checked too.
  Bus().Subscribe(EventTypes::CharacterBuildComplete, &Manager(), [this] { ExpectSharedVerticesAreRestored(); });
  Load(GetParam());

  // The count grows inside the burst, so a run can pass the limit by up to three: a burst of four
  // that starts at 249 ends at 253.
  for (int made = 0; made < Testing::SoakCount(250) && !HasFailure();) {
    for (int burst = 1 + Below(4); burst > 0; --burst, ++made) {
      ChangeSomething();
      // Zero or one frame, so the next change may come before the last one has been built.
      Testing::StepFrames(Below(2));
    }
    Settle();
    SCOPED_TRACE(testing::Message() << "after " << made << " changes: " << Definition().ToJson().toStdString());
    ExpectTheRulesHold();
    ExpectTheDefinitionIsWhatIsShown();
  }
  EXPECT_THAT(Log.Errors(), testing::IsEmpty());
  // Without any deformation the vertex check would pass without proving anything.
  EXPECT_TRUE(Log.Contains("Performing Deformation"));
}

INSTANTIATE_TEST_SUITE_P(Bodies, RandomChangesTest, testing::Values("female", "male"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Kivos::Avatars
