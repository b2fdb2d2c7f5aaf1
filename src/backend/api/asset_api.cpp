/*
 * Describes the requests of the wearable catalogue as `Operation` values; nothing is sent here.
 * The call forms that `KIVOS_API_OPERATION` generates pass each value to `Client::Call`. Names
 * given to `Path` must match the placeholders in the path text.
 */
#include "backend/api/asset_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IAssetApi::DescribeGetAsset(const Model::Text& assetId) {
  return Operation("GET", "./asset/{assetId}").Path("assetId", assetId);
}

Operation IAssetApi::DescribeGetAssetSim(const Model::Text& assetId) {
  return Operation("GET", "./asset/{assetId}/test").Path("assetId", assetId);
}

// Arguments arrive by position, and `store`, `catalog` and `organization` share a type, so
// swapping two of them still compiles. The order must match the header's list.
Operation IAssetApi::DescribeGetAssetsByFilter(const Model::Number& modifiedSince, const Model::TextList& tags,
                                               const Model::Text& category, const Model::TextList& organizations,
                                               const Model::TextList& catalogs, const Model::Text& store,
                                               const Model::Text& catalog, const Model::Text& organization) {
  return Operation("GET", "./asset")
      .Query("modifiedSince", modifiedSince)
      .Query("tags", tags)
      .Query("category", category)
      .Query("organizations", organizations)
      .Query("catalogs", catalogs)
      .Query("store", store)
      .Query("catalog", catalog)
      .Query("organization", organization)
      .SecuredByApiKey();
}

Operation IAssetApi::DescribeGetCollection(const Model::Text& collectionId) {
  return Operation("GET", "./collection/{collectionId}").Path("collectionId", collectionId);
}

}  // namespace Kivos::Services::Api
