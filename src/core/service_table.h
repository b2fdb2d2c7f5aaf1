#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace Kivos::Core {

/// At most one object of each type. The types may be incomplete wherever they are only looked up.
class ServiceTable {
 public:
  ServiceTable() = default;
  ServiceTable(const ServiceTable&) = delete;
  ServiceTable& operator=(const ServiceTable&) = delete;
  ~ServiceTable() { Clear(); }

  /// Constructs an `Implementation` and keeps it as the `Service`, in place of any earlier one.
  template <class Service, class Implementation = Service, class... Args>
  Implementation& Install(Args&&... args) {
    auto service = std::make_shared<Implementation>(std::forward<Args>(args)...);
    Put({.key = KeyOf<Service>(), .service = static_cast<Service*>(service.get()), .owned = service});
    return *service;
  }

  /// Lists an object that something else owns, such as a scene component, for as long as it lives.
  template <class Service, class Object>
  void Attach(Object& object) {
    Put({.key = KeyOf<Service>(),
         .service = static_cast<Service*>(&object),
         .borrowed = &dynamic_cast<QObject&>(object)});
  }

  /// Null if there is none.
  template <class Service>
  Service* Find() const {
    return static_cast<Service*>(Lookup(KeyOf<Service>()));
  }

  /// Throws `Error` if there is none.
  template <class Service>
  Service& Get() const {
    if (auto* service = Find<Service>()) return *service;
    ThrowMissing(__PRETTY_FUNCTION__);
  }

  /// The service, default-constructed on first use.
  template <class Service>
  Service& Lazy() {
    auto* service = Find<Service>();
    return service ? *service : Install<Service>();
  }

  template <class Service>
  void Remove() {
    Erase(KeyOf<Service>());
  }

  /// Destroys the services, newest first, so that each outlives those that were built on it.
  void Clear();

 private:
  struct Entry {
    const void* key;
    void* service;
    std::shared_ptr<void> owned;
    QPointer<QObject> borrowed;
  };

  template <class Service>
  static const void* KeyOf() {
    static char key;
    return &key;
  }

  void Put(Entry entry);
  void Erase(const void* key);
  void* Lookup(const void* key) const;
  [[noreturn]] static void ThrowMissing(const char* getter);

  std::vector<Entry> entries_;
};

}  // namespace Kivos::Core
