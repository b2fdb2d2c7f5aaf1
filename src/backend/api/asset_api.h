#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/asset.h"

namespace Kivos::Services::Api {

/// The catalogue of wearables.
class IAssetApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::Asset, GetAsset, (const Model::Text& assetId), (assetId))
  /// A short summary of the asset.
  KIVOS_API_OPERATION(Model::InlineResponse200, GetAssetSim, (const Model::Text& assetId), (assetId))
  /// The one operation that needs only the API key, and no signed-in user.
  KIVOS_API_OPERATION(std::vector<Model::Asset>, GetAssetsByFilter,
                      (const Model::Number& modifiedSince = {}, const Model::TextList& tags = {},
                       const Model::Text& category = {}, const Model::TextList& organizations = {},
                       const Model::TextList& catalogs = {}, const Model::Text& store = {},
                       const Model::Text& catalog = {}, const Model::Text& organization = {}),
                      (modifiedSince, tags, category, organizations, catalogs, store, catalog, organization))
  KIVOS_API_OPERATION(std::vector<Model::Asset>, GetCollection, (const Model::Text& collectionId), (collectionId))
};

/// `IAssetApi` on a configuration: the shared one, unless it is given another.
class AssetApi final : public Client::ApiResource<IAssetApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "AssetApi"; }
};

}  // namespace Kivos::Services::Api
