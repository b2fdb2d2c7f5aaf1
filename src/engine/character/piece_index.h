#pragma once

#include <QString>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/character/overlay_data_asset.h"
#include "engine/character/race_data.h"
#include "engine/character/slot_data_asset.h"

namespace Kivos::Engine {

/// The pieces that characters are made of, by name: this is where a recipe's slots and overlays are found.
///
/// Registrations are counted, and a piece is listed until each has been released. The index does not keep a piece
/// loaded: one that its owner lets go of drops out by itself. Main thread only.
class PieceIndex {
 public:
  /// The index that every character uses.
  static PieceIndex& Global() {
    static PieceIndex index;
    return index;
  }

  /// Null is ignored. Of several pieces with one name, the one registered last is found.
  template <typename Piece>
  void Register(const std::shared_ptr<Piece>& piece) {
    if (!piece) {
      return;
    }
    auto& entries = std::get<Table<Piece>>(tables_)[NameOf(*piece)];
    const int count = Count(piece);
    std::erase_if(entries, [&](const auto& entry) { return entry.Target.expired() || entry.Target.lock() == piece; });
    entries.push_back({piece, count + 1});
  }

  /// Takes back one registration of this very piece, if it has any.
  template <typename Piece>
  void Release(const std::shared_ptr<Piece>& piece) {
    if (!piece) {
      return;
    }
    auto& entries = std::get<Table<Piece>>(tables_)[NameOf(*piece)];
    for (auto& entry : entries) {
      entry.Count -= entry.Target.lock() == piece ? 1 : 0;
    }
    std::erase_if(entries, [](const auto& entry) { return entry.Count == 0 || entry.Target.expired(); });
  }

  /// The piece of that name, or null.
  template <typename Piece>
  std::shared_ptr<Piece> Find(const QString& name) const {
    std::shared_ptr<Piece> found;
    for (const auto& entry : Entries<Piece>(name)) {
      if (auto piece = entry.Target.lock()) {
        found = std::move(piece);
      }
    }
    return found;
  }

  /// How many registrations of this very piece have not been released.
  template <typename Piece>
  int Count(const std::shared_ptr<Piece>& piece) const {
    for (const auto& entry : Entries<Piece>(NameOf(*piece))) {
      if (entry.Target.lock() == piece) {
        return entry.Count;
      }
    }
    return 0;
  }

 private:
  template <typename Piece>
  struct Entry {
    std::weak_ptr<Piece> Target;
    int Count = 0;
  };
  template <typename Piece>
  using Table = std::map<QString, std::vector<Entry<Piece>>>;

  static QString NameOf(const TPose& /*pose*/) { return {}; }
  static QString NameOf(const auto& piece) { return piece.Name; }

  template <typename Piece>
  const std::vector<Entry<Piece>>& Entries(const QString& name) const {
    static const std::vector<Entry<Piece>> kNone;
    const auto& table = std::get<Table<Piece>>(tables_);
    const auto found = table.find(name);
    return found == table.end() ? kNone : found->second;
  }

  std::tuple<Table<RaceData>, Table<TPose>, Table<Recipe>, Table<SlotDataAsset>, Table<OverlayDataAsset>> tables_;
};

}  // namespace Kivos::Engine
