#pragma once

#include <QString>

#include "platform/json/decimal.h"
#include "platform/json/fields.h"
#include "platform/purchasing/product.h"

namespace Kivos::Services {

/// A coin pack of the platform's store.
struct CoinProduct {
  CoinProduct() = default;
  /// Stores have no field for coins: the title begins with their number, and the description is the bonus.
  explicit CoinProduct(const Platform::Purchasing::Product& product);

  qint64 TotalCoins() const { return qint64{CoinAmount} + Bonus; }

  QString DefinitionId;
  Decimal Price;  ///< In the store's local currency.
  int CoinAmount = 0;
  int Bonus = 0;
  KIVOS_FIELDS(DefinitionId, Price, CoinAmount, Bonus)
};

}  // namespace Kivos::Services
