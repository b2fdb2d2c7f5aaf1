#pragma once

#include <QHash>
#include <QUrl>
#include <QVarLengthArray>
#include <memory>
#include <span>
#include <vector>

#include "engine/bundles/catalog.h"

namespace Kivos::Engine {

/// A catalogue entry together with where its content is to be had.
struct LocatedEntry : CatalogEntry {
  QUrl CatalogUrl;                ///< What the files' paths are relative to.
  std::shared_ptr<void> BuiltIn;  ///< The content itself, when it ships inside the program.
};

/// What a query finds and a load takes. Two locations are the same item when they are the same pointer.
using ResourceLocation = std::shared_ptr<const LocatedEntry>;
using ResourceLocations = std::vector<ResourceLocation>;

/// Finds locations by key, in time that depends on the rarest key or type asked for and not on the catalogue's size.
class LocationIndex {
 public:
  void Add(const ResourceLocation& location);

  /// The locations that carry every one of `keys`, in the order in which they were added.
  /// An empty `type` admits every type; no keys find nothing.
  ResourceLocations Find(const QStringList& keys, const QString& type) const;

 private:
  // Keys and types go by number, so that a query compares no text beyond looking up its own.
  struct Item {
    ResourceLocation Location;
    int Type = 0;
    QVarLengthArray<int, 6> Keys;
  };

  int NumberOf(const QString& word);

  QHash<QString, int> numbers_;
  std::vector<QVarLengthArray<int, 4>> carriers_;  ///< For each number, the items that have it as a key.
  QHash<int, std::vector<int>> ofType_;            ///< For each type's number, its items.
  std::vector<Item> items_;
};

}  // namespace Kivos::Engine
