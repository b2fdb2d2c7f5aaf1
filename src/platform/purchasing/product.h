#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/json/decimal.h"
#include "platform/json/fields.h"

namespace Kivos::Platform::Purchasing {

enum class ProductType : std::uint8_t { Consumable, NonConsumable, Subscription };

/// A product as the app declares it. A real store has texts and prices of its own; the simulated one uses these.
struct ProductDefinition {
  QString Id;
  ProductType Type = ProductType::Consumable;
  std::map<QString, QString> StoreIds;  ///< By store name, for the stores that do not know it as `Id`.
  QString Title;
  QString Description;
  Decimal Price;
  KIVOS_FIELDS(Id, Type, StoreIds, Title, Description, Price)
};

/// The valid products, those with an id, of the catalogue that ships in the program: resources/text/CoinPacks.json.
std::vector<ProductDefinition> LoadDefaultCatalog();

/// A product as a store offers it.
struct Product {
  QString DefinitionId;
  QString StoreSpecificId;
  QString LocalizedTitle;
  QString LocalizedDescription;
  Decimal LocalizedPrice;
  KIVOS_FIELDS(DefinitionId, StoreSpecificId, LocalizedTitle, LocalizedDescription, LocalizedPrice)
};

/// Something that has been paid for.
struct Purchase {
  QString TransactionId;
  QString Buyer;  ///< The app's name for the account that paid. The store only hands it back.
  Product Item;
  KIVOS_FIELDS(TransactionId, Buyer, Item)
};

}  // namespace Kivos::Platform::Purchasing
