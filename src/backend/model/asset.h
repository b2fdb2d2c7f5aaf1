#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

struct LootBoxLiteAssets;

/// An asset's place in the store.
struct MarketplaceSlot {
  Text Market;
  Text SlotId;
  Text SlotDate;
  Number SlotRefId;
  Number Order;
  Number ItemRefId;
  Text ItemType;
  Number Duration;
  Flag SoldOut;
  Flag IsLocked;
  Flag FromMaster;
  Number OrganizationRefId;
  Text ExpirationTime;
  KIVOS_BACKEND_RECORD(MarketplaceSlot, Market, SlotId, SlotDate, SlotRefId, Order, ItemRefId, ItemType, Duration,
                       SoldOut, IsLocked, FromMaster, OrganizationRefId, ExpirationTime)
};

/// A loot-box offer: an amount and a probability for each rarity, and when it is available.
struct LootBoxLite {
  std::optional<std::vector<LootBoxLiteAssets>> Assets;
  Text CmsStatus;
  Number LootBoxRefId;
  Number BasicAmount;
  Number OriginalAmount;
  Number RareAmount;
  Number VeryRareAmount;
  Number BasicProbability;
  Number OriginalProbability;
  Number RareProbability;
  Number VeryRareProbability;
  Text AvailableFrom;
  Text AvailableTo;
  Flag AlwaysAvailable;
  KIVOS_BACKEND_RECORD(LootBoxLite, Assets, CmsStatus, LootBoxRefId, BasicAmount, OriginalAmount, RareAmount,
                       VeryRareAmount, BasicProbability, OriginalProbability, RareProbability, VeryRareProbability,
                       AvailableFrom, AvailableTo, AlwaysAvailable)
};

/// The catalogues of one organisation in which an asset stands.
struct Catalog {
  Text OrganizationId;
  Number OrganizationRefId;
  Text OrganizationName;
  Flag Default;
  Flag Reward;
  Flag Store;
  KIVOS_BACKEND_RECORD(Catalog, OrganizationId, OrganizationRefId, OrganizationName, Default, Reward, Store)
};

/// A wearable in the backend's catalogue.
struct Asset {
  enum class StatusEnum { Disabled = 1, Hidden, Visible };
  KIVOS_BACKEND_ENUM(StatusEnum, {"Disabled", "disabled"}, {"Hidden", "hidden"}, {"Visible", "visible"})
  enum class RarityEnum { Basic = 1, Original, Rare, Veryrare };
  KIVOS_BACKEND_ENUM(RarityEnum, {"Basic", "basic"}, {"Original", "original"}, {"Rare", "rare"},
                     {"Veryrare", "very_rare"})
  enum class GenderEnum { Male = 1, Female, Unisex };
  KIVOS_BACKEND_ENUM(GenderEnum, {"Male", "male"}, {"Female", "female"}, {"Unisex", "unisex"})
  enum class CatalogsEnum { Default = 1, Store, Reward };
  KIVOS_BACKEND_ENUM(CatalogsEnum, {"Default", "default"}, {"Store", "store"}, {"Reward", "reward"})

  Text AssetId;         ///< Assigned.
  Text AssetRefId;      ///< Assigned.
  Text CollectionId;    ///< Assigned.
  Text OriginId;        ///< Assigned.
  Number Created;       ///< Assigned.
  Number LastModified;  ///< Assigned.
  Text Name;
  Text DisplayName;
  std::optional<StatusEnum> Status;
  Flag Available;
  std::optional<RarityEnum> Rarity;
  Number MaxInstanceCount;
  Number AvailableInstanceCount;
  Text Category;
  TextList Tags;
  Number Ordering;
  Text Location;
  Text Description;
  Number Price;  ///< In coins.
  std::optional<GenderEnum> Gender;
  Text IconThumbnailUrl;
  TextList Organizations;
  std::optional<std::vector<CatalogsEnum>> Catalogs;
  TextList CollectionIds;
  std::optional<std::vector<Model::Catalog>> Catalog;
  std::optional<MarketplaceSlot> Store;
  std::optional<Model::LootBoxLite> LootBoxLite;
  KIVOS_BACKEND_RECORD(Asset, AssetId, AssetRefId, CollectionId, OriginId, Created, LastModified, Name, DisplayName,
                       Status, Available, Rarity, MaxInstanceCount, AvailableInstanceCount, Category, Tags, Ordering,
                       Location, Description, Price, Gender, IconThumbnailUrl, Organizations, Catalogs, CollectionIds,
                       Catalog, Store, LootBoxLite)
};

/// One entry of a loot box.
struct LootBoxLiteAssets {
  std::optional<Asset> Item;
  KIVOS_BACKEND_RECORD(LootBoxLiteAssets, Item)
};

/// The short summary of an asset that `GetAssetSim` returns.
struct InlineResponse200 {
  enum class RarityEnum { Basic = 1, Original, Rare, Veryrare };
  KIVOS_BACKEND_ENUM(RarityEnum, {"Basic", "basic"}, {"Original", "original"}, {"Rare", "rare"},
                     {"Veryrare", "very_rare"})

  Text AssetId;
  Text Name;
  Text IconThumbnailUrl;
  Text Description;
  std::optional<RarityEnum> Rarity;
  Flag Verified;
  TextList Labels;
  KIVOS_BACKEND_RECORD(InlineResponse200, AssetId, Name, IconThumbnailUrl, Description, Rarity, Verified, Labels)
};

}  // namespace Kivos::Services::Model
