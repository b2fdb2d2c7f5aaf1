#include "pack/listings.h"

#include <QUuid>
#include <optional>

#include "models/asset_index.h"
#include "platform/json/json.h"

namespace Kivos::Pack {
namespace {

constexpr int kStartingCoins = 500;

/// A place in the store's window, with or without a countdown.
struct StoreSlot {
  std::optional<int> Duration{};  ///< Minutes.
  bool SoldOut = false;

  static constexpr Json::Style kJsonStyle{.CamelCase = true, .OmitNulls = true};
  KIVOS_FIELDS(Duration, SoldOut)
};

/// The terms on which the store sells one wearable.
struct Offer {
  const char* Subcategory;
  const char* Rarity;
  std::optional<int> Price;  ///< None for a free item.
  QStringList Tags{};
  std::optional<StoreSlot> Slot{};
  std::optional<int> Stock{};
};

const std::vector<Offer>& Offers() {
  static const std::vector<Offer> kOffers = {
      {"jacket", "rare", 450, {"featured", "verified"}, StoreSlot{30 * 60}},
      {"shoes", "original", 250, {"today only"}, StoreSlot{5 * 60}},
      {"dress", "very_rare", 1200, {"limited", "special edition", "verified"}, StoreSlot{45}},
      {"hoodie", "original", 350, {"tessaro series"}, StoreSlot{}},
      {"glasses", "basic", std::nullopt},
      {"hat", "original", 150},
      {"pants", "rare", 600, {"tessaro series", "verified"}},
      {"shirt", "basic", 150},
      {"bag", "rare", 800, {"only a few left"}, {}, 3},
      {"jacket", "very_rare", 2400, {"one of a kind", "verified"}, {}, 1},
      {"shoes", "very_rare", 1800, {"limited"}, {}, 0},
      {"skirt", "original", 300, {"rare find"}},
      {"earrings", "rare", 400, {"special edition"}},
      {"shirt", "original", 200, {"coming soon"}},
  };
  return kOffers;
}

/// What the sandbox needs of the backend's asset record.
struct StoreItem {
  QString AssetId, Name, DisplayName, Description, Category, Rarity;
  std::optional<int> Price, AvailableInstanceCount;
  QStringList Tags;
  QString IconThumbnailUrl;
  std::optional<StoreSlot> Store;

  static constexpr Json::Style kJsonStyle{.CamelCase = true, .OmitNulls = true};
  KIVOS_FIELDS(AssetId, Name, DisplayName, Description, Category, Rarity, Price, AvailableInstanceCount, Tags,
               IconThumbnailUrl, Store)
};

/// What a new user of the sandbox owns: "sandbox/closet.json".
struct Closet {
  int Coins = kStartingCoins;
  QStringList AssetIds;

  KIVOS_FIELDS(Coins, AssetIds)
};

Models::IndexAsset IndexEntryOf(const WearableInfo& info) {
  // Derived from the id, so that closets stay valid when the pack is made again.
  static const QUuid kNamespace("6b69766f-732d-4000-8000-776561727321");
  const QString id = QString::fromStdString(info.Id);
  return {.Guid = QUuid::createUuidV5(kNamespace, id).toString(QUuid::WithoutBraces),
          .AssetName = id,
          .Subcategory = QString::fromStdString(info.Subcategory),
          .DisplayName = QString::fromStdString(info.Title),
          .IconThumbnailUrl = PackWriter::ThumbnailPath(id),
          .Description = QString::fromStdString(info.Description),
          .Rarity = "basic",
          .Catalogs = {"default"}};
}

/// The last wearable of the offer's subcategory, or else of the fullest one that the store deals in. Never a
/// subcategory's only one: every part of the editor keeps something to try on.
Models::IndexAsset& PickForSale(Models::AssetIndex& index, const Offer& offer) {
  const auto ownedOf = [&](const Offer& kind) {
    std::vector<Models::IndexAsset*> owned;
    for (Models::IndexAsset& entry : index.Assets) {
      if (entry.Subcategory == kind.Subcategory && entry.Catalogs.contains("default")) owned.push_back(&entry);
    }
    return owned;
  };
  std::vector<Models::IndexAsset*> owned = ownedOf(offer);
  if (owned.size() < 2)
    owned = ownedOf(std::ranges::max(Offers(), {}, [&](const Offer& kind) { return ownedOf(kind).size(); }));
  if (owned.size() < 2) throw Error("There are too few wearables to fill the store");
  return *owned.back();
}

}  // namespace

void AddListings(const PackWriter& pack, const std::vector<WearableInfo>& wearables) {
  Models::AssetIndex index;
  for (const WearableInfo& info : wearables) index.Assets.push_back(IndexEntryOf(info));

  std::vector<StoreItem> store;
  for (const Offer& offer : Offers()) {
    Models::IndexAsset& entry = PickForSale(index, offer);
    entry.Rarity = offer.Rarity;
    entry.Labels = offer.Tags;
    entry.Catalogs = {"store"};
    entry.Verified = offer.Tags.contains("verified");
    store.push_back({entry.Guid, entry.AssetName, entry.DisplayName, entry.Description, entry.Subcategory, entry.Rarity,
                     offer.Price, offer.Stock, offer.Tags, entry.IconThumbnailUrl, offer.Slot});
  }

  Closet closet;
  for (const Models::IndexAsset& entry : index.Assets) {
    if (entry.Catalogs.contains("default")) closet.AssetIds.push_back(entry.Guid);
  }

  pack.AddFile("index.json", Json::ToFieldJson(index, Json::Layout::Indented).toUtf8());
  pack.AddFile("sandbox/store.json", Json::ToPropertyJson(store, Json::Layout::Indented).toUtf8());
  pack.AddFile("sandbox/closet.json", Json::ToFieldJson(closet, Json::Layout::Indented).toUtf8());
}

}  // namespace Kivos::Pack
