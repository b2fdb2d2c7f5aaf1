// Checks the pack that the build made, read as the app reads it.

#include <QDirIterator>
#include <QRegularExpression>

#include "avatar/uma_map.h"
#include "backend/model/asset.h"
#include "content/asset_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/bundles/basic_content.h"
#include "engine/bundles/bundle_system.h"
#include "engine/gltf/model.h"
#include "gltf_rules.h"
#include "models/asset_container.h"
#include "models/asset_index.h"
#include "models/body_type_container.h"
#include "models/color_codec.h"
#include "models/color_presets.h"
#include "models/slot_settings.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "support/runtime_test.h"

namespace Kivos::Pack {
namespace {

using Models::WardrobeSlot;
using Outfit = std::map<WardrobeSlot, Models::AssetContainerPtr>;
using Testing::Await;
using testing::Contains;
using testing::IsEmpty;

const QStringList kLabels = {"female", "male"};
const QString kHairUnderHats = "hair-0026-buzz_skin0000";

class StarterPack : public Testing::RuntimeTest {
 protected:
  // Load finds items through the catalog, so it has to be there before a test body runs.
  StarterPack() { Await(bundles_.LoadCatalog(Path({}))); }

  /// KIVOS_TEST_PACK names another pack to check.
  static QString Path(const QString& file) {
    return qEnvironmentVariable("KIVOS_TEST_PACK", KIVOS_PACK_DIR) + '/' + file;
  }

  template <class T>
  std::shared_ptr<T> Load(const QStringList& keys) {
    const auto locations = bundles_.Locate(keys, Engine::ContentType<T>::kName);
    // The keys together must single out one item. None or several throws, which fails the test
    // instead of checking an arbitrary match.
    if (locations.size() != 1)
      throw Error(QString("%1 items carry the keys %2").arg(locations.size()).arg(keys.join(", ")));
    return Await(bundles_.Load<T>(locations.front()));
  }
  template <class Record>
  Record LoadRecord(const QString& key) {
    return Json::FromFieldJson<Record>(Load<Engine::TextAsset>({key})->Text);
  }
  QStringList ClosetGuids() const {
    return Json::FromFieldJson<Closet>(Platform::ReadFile(Path("sandbox/closet.json"))).AssetIds;
  }

  // Read straight from the pack's folder, so it does not depend on the catalog, which is loaded
  // only afterwards in the constructor's body.
  const Models::AssetIndex index = Json::FromFieldJson<Models::AssetIndex>(Platform::ReadFile(Path("index.json")));

 private:
  // Mirrors the closet file's one field, for the JSON reader.
  struct Closet {
    QStringList AssetIds;
    KIVOS_FIELDS(AssetIds)
  };

  Engine::BundleSystem bundles_{TempPath("cache")};
};

template <class Preset>
QStringList NamesOf(const std::vector<Preset>& presets) {
  QStringList names;
  for (const Preset& preset : presets) names.push_back(preset.Name);
  return names;
}

int TrianglesOf(const std::vector<std::shared_ptr<Engine::SlotDataAsset>>& pieces) {
  std::size_t indices = 0;
  // Counts the whole mesh of each piece, before any hide mask. Three indices make a triangle.
  for (const auto& slot : pieces) indices += slot->MeshData.Triangles().size();
  return static_cast<int>(indices / 3);
}

// What is left to draw of the body and an outfit once the garments' masks are applied. Every
// wearable in the outfit must be non-null and have a recipe.
int TrianglesDrawn(const Models::BodyTypeContainer& body, const Outfit& outfit) {
  int triangles = TrianglesOf(body.SlotDataAssets);
  // A set, because garments can overlap: if two of them hide triangle 7 of the same slot, it is
  // left out once and must be subtracted once.
  std::set<std::pair<QString, std::size_t>> hidden;
  for (const auto& [slot, wearable] : outfit) {
    triangles += TrianglesOf(wearable->Slots);
    for (const Engine::MeshHideMask& mask : wearable->Recipe->HideMasks) {
      for (std::size_t i = 0; i < mask.Triangles.size(); ++i) {
        if (mask.Triangles[i]) hidden.emplace(mask.SlotName, i);
      }
    }
  }
  return triangles - static_cast<int>(hidden.size());
}

TEST_F(StarterPack, EveryModelIsValidGltfAndThePackIsUnder60Megabytes) {
  qint64 size = 0;
  int models = 0;
  for (QDirIterator files(Path({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    const QFileInfo file = files.nextFileInfo();
    // Every file counts towards the size, so this comes before the models are picked out.
    size += file.size();
    if (file.suffix() != "glb") continue;
    ++models;
    EXPECT_THAT(Testing::GltfFaults(Platform::ReadFile(file.filePath())), IsEmpty()) << qPrintable(file.filePath());
  }
  // More than two models for each entry: 60 entries need at least 121.
  EXPECT_GT(models, 2 * std::ssize(index.Assets));
  EXPECT_LT(size, 60'000'000);
  // The two catalogs must be the same byte for byte.
  EXPECT_EQ(Platform::ReadFile(Path("catalog.json")), Platform::ReadFile(Path("catalog-cloudfront.json")));
}

TEST_F(StarterPack, EveryWearableFitsBothBodiesAndTheHeaviestOutfitIsWithinBudget) {
  const auto settings = LoadRecord<Models::SlotSettings>("SlotSettings");
  for (const QString& label : kLabels) {
    const auto body = Load<Models::BodyTypeContainer>({label});
    Outfit heaviest;
    for (const Models::IndexAsset& entry : index.Assets) {
      SCOPED_TRACE(qPrintable(label + ' ' + entry.AssetName));
      const auto wearable = Load<Models::AssetContainer>({entry.AssetName, label});
      const WardrobeSlot slot = Models::ParseWardrobeSlot(wearable->Slot());
      EXPECT_NE(slot, WardrobeSlot::none);
      EXPECT_NE(settings.GetSlotSettingForSlot(slot), nullptr);
      // The name has to begin with the subcategory and a hyphen, as "hair-" does in the id of the
      // hair worn under hats.
      EXPECT_TRUE(entry.AssetName.startsWith(wearable->Subcategory + '-'));
      for (const Engine::MeshHideMask& mask : wearable->Recipe->HideMasks) {
        const auto hidden = std::ranges::find(body->SlotDataAssets, mask.SlotName, &Engine::SlotDataAsset::Name);
        // An ASSERT, since the iterator is dereferenced next.
        ASSERT_NE(hidden, body->SlotDataAssets.end());
        // A mask may be shorter than its slot's mesh but not longer, or it would hide triangles
        // that do not exist and make the count in TrianglesDrawn too low.
        EXPECT_LE(mask.Triangles.size(), TrianglesOf({*hidden}));
      }
      // A wearable that collides by blending needs the shape to blend to, on at least one of its
      // pieces.
      if (wearable->CollisionData.Mode == Models::CollisionMode::blend) {
        EXPECT_TRUE(std::ranges::any_of(
            wearable->Slots, [](const auto& piece) { return piece->MeshData.BlendShapeIndex("pants_geo_over") >= 0; }));
      }
      // Indexing the map adds a null entry for a slot not met before, so null is tested first. On
      // a tie the earlier wearable stays.
      if (!heaviest[slot] || TrianglesOf(wearable->Slots) > TrianglesOf(heaviest[slot]->Slots))
        heaviest[slot] = wearable;
    }

    // The heaviest of every slot, in each way that the rules let them be worn together.
    const std::vector<WardrobeSlot> kOffForSeparates = {WardrobeSlot::dress, WardrobeSlot::underwearTop};
    for (const auto& takenOff : {kOffForSeparates, settings.GetSlotSettingForSlot(WardrobeSlot::dress)->Unequips}) {
      Outfit bareheaded = heaviest;
      for (const WardrobeSlot slot : takenOff) bareheaded.erase(slot);
      // Copied while the hat is still in the outfit. The bare head then keeps the heaviest hair,
      // and the hatted one swaps it for the short hair, so each outfit pairs its hat with the hair
      // meant for it.
      Outfit hatted = bareheaded;
      bareheaded.erase(WardrobeSlot::hat);
      hatted[WardrobeSlot::hair] = Load<Models::AssetContainer>({kHairUnderHats, label});
      EXPECT_LE(std::max(TrianglesDrawn(*body, bareheaded), TrianglesDrawn(*body, hatted)), 60'000)
          << qPrintable(label);
    }
  }
}

TEST_F(StarterPack, TheClosetHoldsTheDefaultsAndSomethingOfEverySubcategory) {
  QStringList owned;
  QStringList subcategories;
  const QStringList closet = ClosetGuids();
  for (const Models::IndexAsset& entry : index.Assets) {
    if (!closet.contains(entry.Guid)) continue;
    owned.push_back(entry.AssetName);
    subcategories.push_back(entry.Subcategory);
  }
  EXPECT_GE(index.Assets.size(), 60);
  // Equal only if each id in the closet is in the index and none is listed twice, as the loop
  // above counts an index entry once however often the closet names it.
  EXPECT_EQ(owned.size(), closet.size());
  EXPECT_THAT(owned, Contains(kHairUnderHats));
  for (const QString& label : kLabels)
    EXPECT_THAT(owned, testing::IsSupersetOf(*Avatars::UmaMap().GetDefaultOutfitForBodyType(label)));
  // Runs from 1, leaving out the enum's zero value, up to `watch`. A subcategory added after
  // `watch` is not covered until this bound moves.
  for (int value = 1; value <= static_cast<int>(Models::WardrobeSubcategory::watch); ++value) {
    EXPECT_THAT(subcategories, Contains(ToString(static_cast<Models::WardrobeSubcategory>(value))));
  }
}

TEST_F(StarterPack, TheStoreSellsWhatIsNotOwnedAndShowsEveryKindOfOffer) {
  using Services::Model::Asset;
  const auto store = Json::FromPropertyJson<std::vector<Asset>>(Platform::ReadFile(Path("sandbox/store.json")));
  EXPECT_GE(store.size(), 12);
  std::set<Asset::RarityEnum> rarities;
  std::set<QString> tags;
  for (const Asset& item : store) {
    const auto entry = std::ranges::find(index.Assets, item.AssetId.value(), &Models::IndexAsset::Guid);
    // An offer has to be an item of the index; the lines below dereference the entry, hence an
    // ASSERT.
    ASSERT_NE(entry, index.Assets.end());
    EXPECT_EQ(entry->AssetName, item.Name);
    // Nothing that the closet already holds may be on sale.
    EXPECT_FALSE(ClosetGuids().contains(entry->Guid));
    rarities.insert(item.Rarity.value());
    tags.insert(item.Tags->begin(), item.Tags->end());
  }
  // Sets drop repeats, so this counts the different rarities across the store, not the items.
  EXPECT_EQ(rarities.size(), 4);
  EXPECT_EQ(tags.size(), 10);  // Nine labels and "verified".
  // This and the next two ask for at least one offer of each special kind: without a price, with
  // no instances left, and with a limited duration.
  EXPECT_TRUE(std::ranges::any_of(store, [](const Asset& item) { return !item.Price; }));
  EXPECT_TRUE(std::ranges::any_of(store, [](const Asset& item) { return item.AvailableInstanceCount == Decimal(0); }));
  EXPECT_TRUE(std::ranges::any_of(store, [](const Asset& item) { return item.Store && item.Store->Duration; }));
}

TEST_F(StarterPack, PresetsHoldTheDefaultsAndEverySkinToneHasItsContainers) {
  // A freshly constructed definition carries the default colour names, which the presets must
  // include for a new avatar to find them.
  const Models::KivosAvatarDefinition defaults;
  const QStringList hair = NamesOf(LoadRecord<Models::HairColorIndex>("HairColors").HairColors);
  const QStringList eyes = NamesOf(LoadRecord<Models::EyeColorIndex>("EyeColors").EyeColors);
  const QStringList skin = NamesOf(LoadRecord<Models::SkinColorIndex>("SkinColors").SkinColors);
  // Compared as lists, so facial hair must offer the same names as hair in the same order.
  EXPECT_EQ(NamesOf(LoadRecord<Models::FacialHairColorIndex>("FacialHairColors").FacialHairColors), hair);
  for (const auto& [names, standard] :
       {std::pair(hair, defaults.HairColor), {eyes, defaults.EyeColor}, {skin, defaults.SkinColor}}) {
    EXPECT_GE(names.size(), 8);
    EXPECT_THAT(names, Contains(standard));
  }
  for (const QString& label : kLabels) {
    // A skin tone needs a container for each body, found by the tone's name and the label
    // together.
    for (const QString& name : skin)
      EXPECT_EQ(Load<Models::AssetContainer>({name, "skincolor", label})->Slot(), "skinColor");
  }
}

TEST_F(StarterPack, BothBodiesHaveEveryFaceShapeAndTheirDeformationMeshes) {
  const auto faces = LoadRecord<Models::FaceElementCatalog>("AssetIndexFace").Assets;
  for (const char* part : {"nose", "eyes", "lips", "jaw", "ears"})
    EXPECT_GE(std::ranges::count(faces, part, &Models::IndexAsset::Subcategory), 4);
  for (const QString& label : kLabels) {
    const auto body = Load<Models::BodyTypeContainer>({label});
    // Exactly these two resources, in any order; an extra one fails as well.
    EXPECT_THAT(body->Resources.keys(),
                testing::UnorderedElementsAre(label + " normal look up", label + " skin collision"));
    // The shapes of all the body's slots are pooled, so it does not matter which mesh carries a
    // face shape.
    QStringList shapes;
    for (const auto& slot : body->SlotDataAssets) shapes += NamesOf(slot->MeshData.BlendShapes);
    // Any number may stand between part and name: for part "nose" and name "x", "head.nose_12_x"
    // fits. The list's search matches whole names, so a longer name that merely contains the
    // pattern does not count.
    const auto expectShape = [&](const QString& part, const QString& name) {
      EXPECT_GE(shapes.indexOf(QRegularExpression("head\\." + part + "_[0-9]+_" + name)), 0)
          << qPrintable(part + ' ' + name);
    };
    for (const Models::IndexAsset& face : faces) expectShape(face.Subcategory, face.AssetName);
    // The map's default elements are checked separately, since the app may ask for them whether or
    // not the catalog lists them.
    const auto defaults = Avatars::UmaMap().GetDefaultFaceElementsForRace(label);
    for (const auto& element : *defaults) expectShape(element.Category, element.AssetName);
  }
}

TEST_F(StarterPack, EveryWearableAndFaceShapeHasItsThumbnail) {
  EXPECT_FALSE(Load<Engine::Sprite>({"missing", "thumbnail"})->Image.isNull());
  for (const QString& label : kLabels) {
    for (const Models::IndexAsset& entry : index.Assets) {
      EXPECT_FALSE(Load<Engine::Sprite>({entry.AssetName, "thumbnail", label})->Image.isNull());
      // The index gives the icon as a path within the pack, which is checked on disk, apart from
      // the sprite in the bundles.
      EXPECT_TRUE(QFileInfo::exists(Path(entry.IconThumbnailUrl))) << qPrintable(entry.AssetName);
    }
    for (const Models::IndexAsset& face : LoadRecord<Models::FaceElementCatalog>("AssetIndexFace").Assets) {
      // The key comes from the app's own naming function, so the pack and the app cannot drift
      // apart on it unnoticed.
      EXPECT_FALSE(Load<Engine::Sprite>({Content::AssetManager::GetFaceThumbnailName(label, face), "thumbnail"})
                       ->Image.isNull());
    }
  }
}

TEST_F(StarterPack, BothBodiesHaveTheirIdlesClipsAndPoses) {
  for (const QString& label : kLabels) {
    const auto animator = Load<Models::BodyTypeContainer>({label})->IdleAnimator;
    // An ASSERT, because the animator is dereferenced straight after.
    ASSERT_NE(animator, nullptr);
    // The first state has to loop, whereas the clips checked below must play once.
    EXPECT_TRUE(animator->States.at(0).Clip->IsLooping);
    EXPECT_GE(animator->Triggers.size(), 3);
    EXPECT_EQ(Load<Engine::AnimationClip>({"wave", "animation", label})->Length, 1);
    EXPECT_EQ(Load<Engine::AnimationClip>({"dance", "animation", label})->Length, 2);
    // Here the "animation" key is left out, so id and label alone must lead to a single clip.
    for (const char* id : {"wave", "dance", "profile", "hero"})
      EXPECT_FALSE(Load<Engine::AnimationClip>({id, label})->IsLooping);
  }
  // The video has to resolve to a file on disk, not to a remote address.
  EXPECT_TRUE(Load<Engine::VideoClip>({"celebration"})->Url.isLocalFile());
}

}  // namespace
}  // namespace Kivos::Pack
