#include "platform/purchasing/product.h"

#include "platform/files.h"
#include "platform/json/json.h"

namespace Kivos::Platform::Purchasing {

std::vector<ProductDefinition> LoadDefaultCatalog() {
  auto products = Json::FromFieldJson<std::vector<ProductDefinition>>(LoadTextResource("CoinPacks"));
  std::erase_if(products, [](const ProductDefinition& product) { return product.Id.trimmed().isEmpty(); });
  return products;
}

}  // namespace Kivos::Platform::Purchasing
