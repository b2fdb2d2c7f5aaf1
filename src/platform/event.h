#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Kivos {

/// An ordered list of listeners, each with an owner. A listener whose owner is gone is skipped.
///
/// `Invoke` calls the list as it stood when the call began, allocates nothing, and lets exceptions through.
/// Main thread only.
template <class... Args>
class Event {
 public:
  /// Appends a method of `owner` or any other callable. Adding a listener twice makes it run twice.
  template <class Owner, class Listener>
  void Add(Owner* owner, Listener listener) {
    Entry entry{.owner = owner};
    if constexpr (std::is_member_function_pointer_v<Listener>) {
      entry.method = IdOf(listener);
      entry.call = std::bind_front(listener, owner);
    } else {
      entry.call = std::move(listener);
    }
    RemoveIf([](const Entry&) { return false; }).push_back(std::move(entry));
  }

  /// Removes every registration of this method of `owner`.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const QObject* owner, Method method) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner && entry.method == IdOf(method); });
  }

  /// Removes every listener of `owner`.
  void Remove(const QObject* owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner == owner; });
  }

  void Invoke(const Args&... args) const {
    const auto snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.owner) entry.call(args...);
    }
  }

 private:
  using MethodId = std::array<std::byte, sizeof(void (QObject::*)())>;

  /// One listener: its owner, its method where it is one (for `Remove`), and the call.
  struct Entry {
    QPointer<const QObject> owner;
    MethodId method{};
    std::function<void(const Args&...)> call;
  };

  template <class Method>
  static MethodId IdOf(Method method) {
    MethodId id;
    std::memcpy(id.data(), &method, id.size());
    return id;
  }

  /// Also drops the listeners of dead owners. A list that an `Invoke` is walking is copied first.
  template <class Predicate>
  std::vector<Entry>& RemoveIf(Predicate remove) {
    if (entries_.use_count() != 1) {
      entries_ = std::make_shared<std::vector<Entry>>(entries_ ? *entries_ : std::vector<Entry>());
    }
    std::erase_if(*entries_, [&](const Entry& entry) { return !entry.owner || remove(entry); });
    return *entries_;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace Kivos
