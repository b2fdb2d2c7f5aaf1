/*
 * Keeps, for each key and type, the ascending places in `items_` of the items that have it. Adding
 * appends the new place to the lists concerned; a query walks the shortest list and tests its
 * items against all that was asked. Since places only grow, results keep the order of adding.
 */
#include "engine/bundles/resource_location.h"

#include <algorithm>

namespace Kivos::Engine {

// Keys and types share one numbering, so a word used only as a type still gets an empty list,
// which keeps the next number equal to the size of `carriers_`.
int LocationIndex::NumberOf(const QString& word) {
  if (!numbers_.contains(word)) {
    numbers_.insert(word, static_cast<int>(carriers_.size()));
    carriers_.emplace_back();
  }
  return numbers_.value(word);
}

void LocationIndex::Add(const ResourceLocation& location) {
  const int place = static_cast<int>(items_.size());
  Item item{location, NumberOf(location->Type), {}};
  ofType_[item.Type].push_back(place);
  for (const QString& key : QStringList{location->PrimaryKey} + location->Keys) {
    const int number = NumberOf(key);
    // Taken after `NumberOf`, which may grow the vector and invalidate references into it.
    auto& carriers = carriers_[number];
    // Skips a repeated key: for "a", "b", "a" the list of "a" already ends in this place.
    if (!carriers.empty() && carriers.back() == place) continue;
    carriers.push_back(place);
    item.Keys.push_back(number);
  }
  items_.push_back(std::move(item));
}

ResourceLocations LocationIndex::Find(const QStringList& keys, const QString& type) const {
  constexpr int kUnknown = -1;
  QVarLengthArray<int, 4> wanted;
  for (const QString& key : keys) wanted.push_back(numbers_.value(key, kUnknown));
  // Must precede the search for the rarest key, which would otherwise index `carriers_` with -1.
  if (wanted.empty() || wanted.contains(kUnknown)) return {};
  const int wantedType = numbers_.value(type, kUnknown);
  const int rarest = std::ranges::min(wanted, {}, [this](int key) { return carriers_[key].size(); });
  std::span<const int> candidates(carriers_[rarest]);
  if (!type.isEmpty()) {
    const auto ofType = ofType_.constFind(wantedType);
    if (ofType == ofType_.cend()) return {};
    if (ofType->size() < candidates.size()) candidates = *ofType;
  }

  ResourceLocations found;
  for (const int place : candidates) {
    const Item& item = items_[place];
    if (!type.isEmpty() && item.Type != wantedType) continue;
    if (std::ranges::all_of(wanted, [&](int key) { return item.Keys.contains(key); })) found.push_back(item.Location);
  }
  return found;
}

}  // namespace Kivos::Engine
