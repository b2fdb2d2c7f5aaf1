#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/state/state.h"

namespace Kivos::Core {

/// The permanent states as "AppState.bin" holds them: a dictionary that keeps what the format's own dictionary writes
/// beside its entries, so that our file is the one that it would write. Entries keep the order in which they came,
/// except that a new one takes the place of the last one removed. `Version` counts every change, across restarts, and
/// `HashSize` is the dictionary's bucket count, which only grows.
class StateDictionary {
 public:
  using Entry = std::pair<QString, State>;

  StateDictionary() = default;
  /// Adds the entries in this order, as if one by one.
  StateDictionary(std::initializer_list<Entry> entries);
  /// A dictionary as a file left it: `hashSize` buckets (0 for a dictionary that never held anything), then the
  /// entries added in order. Throws `Error` for a name that comes twice or a negative size.
  static StateDictionary Restored(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries);

  /// Null where there is no such state.
  State* Find(const QString& name);
  const State* Find(const QString& name) const;
  bool contains(const QString& name) const { return Find(name) != nullptr; }
  /// Adds the state or replaces its value.
  void Set(const QString& name, State value);
  /// False where there was no such state.
  bool Remove(const QString& name);

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  /// The entries in the order of the file.
  std::vector<const Entry*> Entries() const;

  std::int32_t Version() const { return version_; }
  std::int32_t HashSize() const { return hashSize_; }

  /// The same states in the same order; the counters are not compared.
  bool operator==(const StateDictionary& other) const;

 private:
  void Changed() { version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1); }

  /// A removed entry's slot stays empty until a new one takes it.
  std::vector<std::optional<Entry>> slots_;
  /// The empty slots, the last one freed at the back.
  std::vector<std::size_t> free_;
  std::int32_t version_ = 0;
  std::int32_t hashSize_ = 0;
};

}  // namespace Kivos::Core
