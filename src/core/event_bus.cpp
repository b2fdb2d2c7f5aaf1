/*
 * Delivers an event by looking up its name in the table for its payload's type and invoking the
 * listeners found there. The same name in two tables makes two separate events, so a string
 * listener does not hear a float fired under that name.
 */
#include "core/event_bus.h"

#include "platform/log.h"

namespace Kivos::Core {
namespace {

constexpr const char* kNoSubscribers = "Firing event with no subscribers: ";
constexpr int kLongestEventName = 64;

template <class Table, class... Payload>
void FireFrom(const Table& table, QStringView eventName, const char* warning, const Payload&... payload) {
  const auto event = table.find(eventName);
  // Names stay in the table after their listeners are removed, so the warning means that nobody
  // has ever subscribed to this name with this payload.
  if (event == table.end()) return LogWarning(warning + eventName.toString());
  event->second.Invoke(payload...);
}

}  // namespace

EventBus::EventBus() {
  // `setUnicode` in `Fire` can then reuse this buffer for names of up to 64 characters.
  lastEventFired_.reserve(kLongestEventName);  // Firing must not allocate.
}

void EventBus::UnsubscribeAll(const QObject* owner) {
  const auto removeFrom = [owner](auto& table) {
    for (auto& [name, event] : table) event.Remove(owner);
  };
  // Every table has to be listed here, or an owner's listeners in it would outlast this call.
  removeFrom(simpleEvents_);
  removeFrom(floatEvents_);
  removeFrom(stringEvents_);
  removeFrom(storeProductEvents_);
  removeFrom(storeProductCollectionEvents_);
  removeFrom(coinProductCollectionEvents_);
}

void EventBus::Fire(QStringView eventName) {
  // Recorded before the lookup, so listeners already see this event as the last one, and it counts
  // even if nobody listens.
  lastEventFired_.setUnicode(eventName.data(), eventName.size());
  FireFrom(simpleEvents_, eventName, kNoSubscribers);
}

void EventBus::Fire(QStringView eventName, float value) {
  FireFrom(floatEvents_, eventName, "Firing event with no subscribers ", value);
}

void EventBus::Fire(QStringView eventName, const QString& value) {
  FireFrom(stringEvents_, eventName, kNoSubscribers, value);
}

void EventBus::Fire(QStringView eventName, const Product& value) {
  FireFrom(storeProductEvents_, eventName, kNoSubscribers, value);
}

void EventBus::Fire(QStringView eventName, const Products& value) {
  FireFrom(storeProductCollectionEvents_, eventName, kNoSubscribers, value);
}

void EventBus::Fire(QStringView eventName, const CoinProducts& value) {
  FireFrom(coinProductCollectionEvents_, eventName, kNoSubscribers, value);
}

// Also reached when the name exists but only in the table of another payload.
void EventBus::WarnOfUnsubscribe(QStringView eventName) {
  LogWarning("No Event found to Unsubscribe from: " + eventName.toString());
}

}  // namespace Kivos::Core
