/*
 * Keeps named states in a vector of slots that is searched from front to back. Removing a state
 * empties its slot and notes the index in a free list, from which the next new state is served
 * before the vector grows. Two counters run beside the slots: Set and Remove raise the version,
 * and Set raises the bucket count when a new state finds no room. Restored takes both counters
 * from a file and adds the entries through Set.
 */
#include "core/state/state_dictionary.h"

#include <algorithm>
#include <array>

#include "platform/error.h"

namespace Kivos::Core {
namespace {

/// The sizes that the dictionary grows through: the smallest listed prime at least twice its count.
constexpr std::array<std::int32_t, 40> kPrimes = {3,    7,    11,   17,   23,   29,    37,    47,    59,    71,
                                                  89,   107,  131,  163,  197,  239,   293,   353,   431,   521,
                                                  631,  761,  919,  1103, 1327, 1597,  1931,  2333,  2801,  3371,
                                                  4049, 4861, 5839, 7013, 8419, 10103, 12143, 14591, 17519, 21023};

std::int32_t PrimeAtLeast(std::int64_t minimum) {
  // Zero gives 3, the first size. A full dictionary of 3 then asks for 6 and gets 7, and one of 7
  // asks for 14 and gets 17.
  const auto prime = std::ranges::find_if(kPrimes, [&](std::int32_t p) { return p >= minimum; });
  // Nobody keeps tens of thousands of states; past the table, any odd size will do.
  return prime != kPrimes.end() ? *prime : static_cast<std::int32_t>(minimum | 1);
}

}  // namespace

StateDictionary::StateDictionary(std::initializer_list<Entry> entries) {
  for (const auto& [name, value] : entries) Set(name, value);
}

StateDictionary StateDictionary::Restored(std::int32_t version, std::int32_t hashSize, std::vector<Entry> entries) {
  if (hashSize < 0) throw Error("The stored states have a negative size");
  StateDictionary states;
  // Comes before the entries, so that Set raises the size only if the file lists more entries than
  // it has buckets.
  states.hashSize_ = hashSize;
  for (auto& [name, value] : entries) {
    // Set would quietly replace the first value, so a repeated name has to be caught here.
    if (states.contains(name)) throw Error("The stored states hold " + name + " twice");
    states.Set(name, std::move(value));
  }
  // Comes last, because each Set above has counted a change of its own.
  states.version_ = version;
  return states;
}

State* StateDictionary::Find(const QString& name) {
  return const_cast<State*>(std::as_const(*this).Find(name));
}

// The pointer holds until its state is removed or a new state makes the vector grow.
const State* StateDictionary::Find(const QString& name) const {
  const auto slot = std::ranges::find_if(slots_, [&](const auto& entry) { return entry && entry->first == name; });
  return slot != slots_.end() ? &(*slot)->second : nullptr;
}

void StateDictionary::Set(const QString& name, State value) {
  // Counts even if the new value equals the old one.
  Changed();
  if (State* state = Find(name)) {
    *state = std::move(value);
    return;
  }
  if (hashSize_ == 0) hashSize_ = PrimeAtLeast(0);
  // After "a" and then "c" are removed from a, b, c, the next new state takes the place of "c" and
  // the one after it that of "a".
  if (!free_.empty()) {
    slots_[free_.back()].emplace(name, std::move(value));
    free_.pop_back();
    return;
  }
  // No slot is empty here, so the vector's size is the number of states. It grows by one at a
  // time, so a test for equality catches the moment when it is full.
  if (std::cmp_equal(slots_.size(), hashSize_)) hashSize_ = PrimeAtLeast(2 * static_cast<std::int64_t>(slots_.size()));
  slots_.emplace_back(std::in_place, name, std::move(value));
}

bool StateDictionary::Remove(const QString& name) {
  const auto slot = std::ranges::find_if(slots_, [&](const auto& entry) { return entry && entry->first == name; });
  if (slot == slots_.end()) return false;
  // The slot itself stays, so the other entries keep their order and their addresses.
  slot->reset();
  free_.push_back(static_cast<std::size_t>(slot - slots_.begin()));
  Changed();
  return true;
}

std::size_t StateDictionary::size() const {
  return slots_.size() - free_.size();
}

std::vector<const StateDictionary::Entry*> StateDictionary::Entries() const {
  std::vector<const Entry*> entries;
  for (const auto& slot : slots_) {
    if (slot) entries.push_back(&*slot);
  }
  return entries;
}

// Compares the entries without the gaps, so differing empty slots do not make two dictionaries
// unequal.
bool StateDictionary::operator==(const StateDictionary& other) const {
  return std::ranges::equal(Entries(), other.Entries(), [](const Entry* a, const Entry* b) { return *a == *b; });
}

}  // namespace Kivos::Core
