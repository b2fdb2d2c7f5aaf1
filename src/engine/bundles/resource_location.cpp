#include "engine/bundles/resource_location.h"

#include <algorithm>

namespace Kivos::Engine {

void LocationIndex::Add(const ResourceLocation& location) {
  byKey_[location->PrimaryKey].push_back(location);
  for (const QString& key : location->Keys) {
    ResourceLocations& carriers = byKey_[key];
    if (carriers.empty() || carriers.back() != location) carriers.push_back(location);
  }
}

ResourceLocations LocationIndex::Find(const QStringList& keys, const QString& type) const {
  const ResourceLocations* fewest = nullptr;
  for (const QString& key : keys) {
    const auto carriers = byKey_.constFind(key);
    if (carriers == byKey_.constEnd()) return {};
    if (fewest == nullptr || carriers->size() < fewest->size()) fewest = &*carriers;
  }
  if (fewest == nullptr) return {};

  ResourceLocations found;
  for (const ResourceLocation& location : *fewest) {
    const auto carries = [&](const QString& key) {
      return location->PrimaryKey == key || location->Keys.contains(key);
    };
    if ((type.isEmpty() || location->Type == type) && std::ranges::all_of(keys, carries)) found.push_back(location);
  }
  return found;
}

}  // namespace Kivos::Engine
