#include "core/service_table.h"

#include <algorithm>

#include "platform/error.h"

namespace Kivos::Core {

void ServiceTable::Clear() {
  while (!entries_.empty()) Erase(entries_.back().key);
}

void ServiceTable::Put(Entry entry) {
  Erase(entry.key);
  entries_.push_back(std::move(entry));
}

void ServiceTable::Erase(const void* key) {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  if (entry == entries_.end()) return;
  // The service dies only once the table is whole again, as its destructor may look up others.
  const std::shared_ptr<void> doomed = std::move(entry->owned);
  entries_.erase(entry);
}

void* ServiceTable::Lookup(const void* key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::key);
  return entry != entries_.end() && (entry->owned || entry->borrowed) ? entry->service : nullptr;
}

void ServiceTable::ThrowMissing(const char* getter) {
  const QString type = QString(getter).section("Service = ", -1).remove(']');
  throw Error(type + " has not been started");
}

}  // namespace Kivos::Core
