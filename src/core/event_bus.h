#pragma once

#include <QString>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/event_types.h"
#include "platform/event.h"

namespace Kivos::Services {
struct StoreProduct;
struct CoinProduct;
}  // namespace Kivos::Services

namespace Kivos::Core {

/// Named events inside the process, on the main thread. Each kind of payload has its own table of names, and a
/// listener's parameter chooses its kind. Listeners run at once, in the order of subscription; see `Event`.
class EventBus {
 public:
  using Product = std::shared_ptr<Services::StoreProduct>;
  using Products = std::vector<Product>;
  using CoinProducts = std::vector<Services::CoinProduct>;

  EventBus();

  /// `listener` is a method of `owner`, or any callable. It is skipped once `owner` is gone.
  template <class Owner, class Listener>
  void Subscribe(QStringView eventName, Owner* owner, Listener listener) {
    TableFor<Owner, Listener>()[eventName.toString()].Add(owner, std::move(listener));
  }

  /// Removes every subscription of this method of `owner`.
  template <class Owner, class Method>
  void Unsubscribe(QStringView eventName, Owner* owner, Method method) {
    auto& table = TableFor<Owner, Method>();
    const auto event = table.find(eventName);
    if (event == table.end()) return WarnOfUnsubscribe(eventName);
    event->second.Remove(owner, method);
  }

  /// Removes every listener of `owner`, whatever its event.
  void UnsubscribeAll(const QObject* owner);

  void Fire(QStringView eventName);
  void Fire(QStringView eventName, float value);
  void Fire(QStringView eventName, const QString& value);
  void Fire(QStringView eventName, const Product& value);
  void Fire(QStringView eventName, const Products& value);
  void Fire(QStringView eventName, const CoinProducts& value);

  /// The last event that was fired without a payload.
  QString LastEventFired() const { return lastEventFired_; }

 private:
  template <class... Payload>
  using Table = std::map<QString, Event<Payload...>, std::less<>>;

  template <class Owner, class Listener, class... Payload>
  static constexpr bool kHears =
      std::conditional_t<std::is_member_function_pointer_v<Listener>, std::is_invocable<Listener, Owner*, Payload...>,
                         std::is_invocable<Listener, Payload...>>::value;

  template <class Owner, class Listener>
  auto& TableFor() {
    if constexpr (kHears<Owner, Listener>) {
      return simpleEvents_;
    } else if constexpr (kHears<Owner, Listener, float>) {
      return floatEvents_;
    } else if constexpr (kHears<Owner, Listener, const QString&>) {
      return stringEvents_;
    } else if constexpr (kHears<Owner, Listener, const Product&>) {
      return storeProductEvents_;
    } else if constexpr (kHears<Owner, Listener, const Products&>) {
      return storeProductCollectionEvents_;
    } else {
      return coinProductCollectionEvents_;
    }
  }

  static void WarnOfUnsubscribe(QStringView eventName);

  Table<> simpleEvents_;
  Table<float> floatEvents_;
  Table<QString> stringEvents_;
  Table<Product> storeProductEvents_;
  Table<Products> storeProductCollectionEvents_;
  Table<CoinProducts> coinProductCollectionEvents_;
  QString lastEventFired_;
};

}  // namespace Kivos::Core
