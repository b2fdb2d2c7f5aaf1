/*
 * Parses the coin numbers from a listing's texts: title "500 Coins" and description "50" give 500
 * and 50, and a non-number gives 0.
 */
#include "services/store/coin_product.h"

namespace Kivos::Services {

CoinProduct::CoinProduct(const Platform::Purchasing::Product& product)
    : DefinitionId(product.DefinitionId),
      Price(product.LocalizedPrice),
      CoinAmount(product.LocalizedTitle.section(' ', 0, 0).toInt()),
      Bonus(product.LocalizedDescription.toInt()) {}

}  // namespace Kivos::Services
