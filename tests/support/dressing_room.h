#pragma once

#include <QUrl>

#include "avatar/avatar_definition_manager.h"
#include "avatar/avatar_object.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "content/catalog_sync_service.h"
#include "core/app_context.h"
#include "engine/bundles/bundle_system.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "support/stepping.h"

namespace Kivos::Testing {

/// An avatar, and the services that dress it in all of the starter pack, with no network. It needs an app context with
/// an event bus, and a program that links the avatar layer.
class DressingRoom {
 public:
  /// Dresses from the pack in `packDir`: the one that this build made, or another, such as one built at another
  /// revision.
  explicit DressingRoom(const QString& packDir = KIVOS_PACK_DIR) {
    Engine::BundleSystem::ResetInstance();
    Context().Install<Content::ICatalogSyncService, Content::CatalogSyncService>().SetContentDeliveryMethod(
        QUrl::fromLocalFile(packDir + "/catalog.json").toString());
    auto& assets = Context().Install<Content::AssetManager>(Context().Install<Content::AssetService>());
    assets.SetAssetIndex(Json::FromFieldJson<Models::AssetIndex>(Platform::ReadFile(packDir + "/index.json")));
    Await(assets.InitializeContentConfiguration());
    for (const char* label : {Avatars::kFemaleRace, Avatars::kMaleRace})
      assets.LoadResourceLocationsFromIndexServer(label);
    Context().Install<Avatars::AvatarDefinitionManager>(assets, Context().UmaMap());
    Avatars::CreateAvatarObject();
    StepFrames(3);
  }

  static Avatars::AvatarDefinitionManager& Manager() { return Context().AvatarDefinitionManager(); }
  static Content::AssetManager& Assets() { return Context().AssetManager(); }
  static Avatars::UmaKivoActor& Actor() { return *Context().UmaMap().Actor(); }
  static Models::KivosAvatarDefinition& Definition() { return *Context().UmaMap().ActiveAvatarDefinition; }

  /// Runs frames until every change has been made and built.
  static void Settle() {
    if (!WaitUntil([] { return Manager().IsIdle(); })) throw Error("The avatar never settled");
  }

  /// Loads the body type's default avatar, with `clothes` on as well.
  static void Load(const QString& label, const QStringList& clothes = {}) {
    const auto definition = Manager().GetDefaultKivoForBodyType(label);
    definition->Clothes = Models::MakeClothes(clothes + *definition->Clothes);
    Await(Manager().LoadAvatarDefinition(definition, false, true));
  }

  static void Wear(const QString& assetId) {
    Forget(Manager().AddClothingAsset(assetId));
    Settle();
  }

  /// The ids of a subcategory's wearables, or of all. Throws `Error` when there are none.
  static QStringList Ids(const QString& subcategory = {}) {
    QStringList ids;
    for (const Models::IndexAsset& asset : Assets().AssetIndex()->Assets) {
      if (subcategory.isEmpty() || asset.Subcategory == subcategory) ids.append(asset.AssetName);
    }
    if (ids.isEmpty()) throw Error("The starter pack has no " + subcategory);
    return ids;
  }

  /// The first wearable of the subcategory whose collision data `matches`. Throws `Error` when the pack has none.
  template <class Predicate>
  static QString FirstId(const QString& subcategory, Predicate matches) {
    for (const QString& id : Ids(subcategory)) {
      if (matches(Await(Assets().LoadAssetContainer(id, Avatars::kFemaleRace))->CollisionData)) return id;
    }
    throw Error("The starter pack has no such " + subcategory);
  }

  static QString OpenJacket() {
    return FirstId("jacket", [](const auto& data) { return data.Type == Models::CollisionType::open; });
  }
  static QString Pants(Models::CollisionMode mode) {
    return FirstId("pants", [mode](const auto& data) { return data.Mode == mode; });
  }
};

}  // namespace Kivos::Testing
