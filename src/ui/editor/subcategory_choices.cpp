/*
 * Turns a subcategory into a list of button data, choosing the source by its type: the content
 * index for wearables, the face catalog for face parts, fixed presets for colours. Whether a
 * choice starts selected is worked out while the list is built, but its click action looks up the
 * avatar or manager only when it runs. Wearables and face parts wait for thumbnails, and putting
 * on a wearable is itself a task whose end is announced by an event.
 */
#include "ui/editor/subcategory_choices.h"

#include <QCollator>
#include <map>

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::UI {
namespace {

using Avatars::AvatarDefinitionManager;
using Avatars::UmaKivoActor;
using List = SubcategoryChoices::List;

// Looked up anew on each call, so that no click action holds on to an actor that has since been
// replaced.
UmaKivoActor& Actor() {
  UmaKivoActor* actor = Context().UmaMap().Actor();
  if (!actor) throw Error("The editor has no avatar");
  return *actor;
}

QColor ToQColor(Engine::Color color) {
  return QColor::fromRgbF(color.R, color.G, color.B, color.A);
}

template <class Preset>
AssetButtonData Swatch(const Preset& preset) {
  return {.LabelText = preset.Name, .IconColor = ToQColor(preset.IconColor())};
}

// Being no template, this overload wins over the generic one for eye colours, which need two icon
// colours.
AssetButtonData Swatch(const Models::EyeColor& preset) {
  return {.LabelText = preset.Name,
          .IconColor = ToQColor(preset.InnerIconColor()),
          .IconColorSecond = ToQColor(preset.OuterIconColor())};
}

/// `has` asks the actor about a preset's name, and `set` gives that name to the definition manager.
template <class Preset>
List Swatches(const std::vector<Preset>& presets, auto has, auto set) {
  List list;
  for (const Preset& preset : presets) {
    AssetButtonData& swatch = list.emplace_back(Swatch(preset));
    swatch.StartSelected = std::invoke(has, Actor(), preset.Name);
    // The action copies the name, because it can run long after this loop and its references are
    // gone.
    swatch.OnClickAction = [set, name = preset.Name] {
      static_cast<void>(std::invoke(set, Context().AvatarDefinitionManager(), name));
    };
  }
  return list;
}

/// Names that collate alike keep their order.
List SortedByLabel(List list) {
  // The "C" locale would compare code points, and put every capital before every small letter.
  const QCollator collator(QLocale() == QLocale::c() ? QLocale(QLocale::English) : QLocale());
  // A multimap, because a plain map would drop an item whose label collates like an earlier one.
  // Equal keys stay in the order of insertion.
  std::multimap<QString, AssetButtonData, QCollator> sorted(collator);
  // The key is a copy of the label, so it stays whole when the item is moved.
  for (AssetButtonData& item : list) sorted.emplace(QString(item.LabelText), std::move(item));
  list.clear();
  for (auto& [label, item] : sorted) list.push_back(std::move(item));
  return list;
}

}  // namespace

// The subcategory is taken by value, so the coroutine owns it across its waits and the caller's
// object may go.
Task<List> SubcategoryChoices::CreateAssetButtonDataForSubcategory(Models::Subcategory subcategory) {
  using enum Models::Subcategory::Type;
  using Manager = AvatarDefinitionManager;
  // Hair, facial hair and eyebrows offer the same presets and differ only in what they ask of the
  // actor and set in the manager.
  const auto hairColors = &Avatars::HairColorController::GetAllHairColors;
  switch (subcategory.SubcategoryType) {
    case WardrobeAsset:
      co_return co_await Wearables(subcategory);
    case FaceElement:
      co_return co_await FaceElements(subcategory);
    case EyeColor:
      co_return Swatches(Avatars::EyeColorController::GetAllEyeColors(), &UmaKivoActor::HasEyeColor,
                         &Manager::SetEyeColor);
    case HairColor:
      co_return Swatches(hairColors(), &UmaKivoActor::HasHairColor, &Manager::SetHairColor);
    case SkinColor:
      co_return Swatches(Avatars::SkinColorController::GetAllSkinColors(), &UmaKivoActor::HasSkinColor,
                         &Manager::SetSkinColor);
    case FacialHairColor:
      co_return Swatches(hairColors(), &UmaKivoActor::HasFacialHairColor, &Manager::SetFacialHairColor);
    case EyebrowColor:
      co_return Swatches(hairColors(), &UmaKivoActor::HasEyebrowColor, &Manager::SetEyebrowColor);
    case Invalid:
      break;
  }
  co_return List();
}

Task<List> SubcategoryChoices::Wearables(Models::Subcategory subcategory) {
  while (!Context().UmaMap().ActiveAvatarDefinition) co_await Delay(100ms);
  // Asked for only once an avatar definition exists; the loop above checks for one every 100 ms.
  const std::vector<Engine::SpritePtr> thumbnails =
      co_await Context().AssetManager().GetThumbnailsForSubcategory(subcategory);

  List list;
  for (int index = 0; const Engine::SpritePtr& thumbnail : thumbnails) {
    // Thumbnails and assets are paired by position: the third thumbnail belongs to the asset at
    // index 2. The index must therefore advance for every thumbnail, even if an entry were to be
    // left out of the list.
    const Models::IndexAsset asset = Context().AssetManager().GetAssetAtSubcategoryIndex(subcategory.Name, index++);
    const QString& name = asset.AssetName;
    list.push_back({.LabelText = name,
                    .Icon = thumbnail,
                    .StartSelected = Actor().IsWearingAsset(name),
                    .OnClickAction =
                        [choices = QPointer(this), name] {
                          // The button data may outlive this object, so the guarded pointer turns
                          // a late click into nothing.
                          if (choices) Forget(choices->Wear(name));
                        },
                    .IndexAsset = asset});
  }
  co_return Context().SortAssetsAlphabetically ? SortedByLabel(std::move(list)) : std::move(list);
}

Task<> SubcategoryChoices::Wear(QString name) {
  // Each call remembers its own number. If A is number 1 and B is tapped before A is done,
  // `wears_` is 2 when A finishes, so A stays silent and B raises the event.
  const int wear = ++wears_;
  co_await Context().AvatarDefinitionManager().AddClothingAsset(name);
  if (wear == wears_) WearSettled.Invoke();
}

Task<List> SubcategoryChoices::FaceElements(Models::Subcategory subcategory) {
  // Unlike `Wearables`, this doesn't wait for a definition but throws if there is none.
  const Models::AvatarDefinitionPtr definition = Context().UmaMap().ActiveAvatarDefinition;
  if (!definition) throw Error("The editor has no avatar");
  const QMap<QString, Engine::SpritePtr> thumbnails =
      co_await Context().AssetManager().GetFaceShapesThumbnails(subcategory, definition->BodyTypeLabel);

  List list;
  const Models::FaceElementCatalog* catalog = Context().AssetManager().FaceCatalog();
  // Without a catalog the list is empty, which is not treated as an error.
  if (!catalog) co_return list;
  for (const Models::IndexAsset& asset : catalog->Assets) {
    // The catalog's side is compared as it stands, so its subcategories must be in small letters
    // to match.
    if (asset.Subcategory != subcategory.Name.toLower()) continue;
    // A face part without a thumbnail is logged by name and left out.
    if (!thumbnails.contains(asset.AssetName)) {
      LogInfo(asset.AssetName);
      continue;
    }
    list.push_back({.LabelText = asset.AssetName,
                    .Icon = thumbnails[asset.AssetName],
                    .StartSelected = Context().UmaMap().IsActiveAvatarUsingFaceElement(asset),
                    .OnClickAction = [asset] { Actor().SetSlotFace(asset.Subcategory, asset.AssetName); },
                    .IndexAsset = asset});
  }
  co_return list;
}

}  // namespace Kivos::UI
