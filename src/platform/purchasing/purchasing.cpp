#include "platform/purchasing/purchasing.h"

#include "platform/purchasing/simulated_store.h"

namespace Kivos::Platform::Purchasing {

StandardPurchasingModule& StandardPurchasingModule::Instance() {
  static StandardPurchasingModule module;
  return module;
}

std::unique_ptr<QObject> Initialize(IStoreListener& listener, const Configuration& configuration) {
  return std::make_unique<SimulatedStore>(listener, configuration.Products);
}

}  // namespace Kivos::Platform::Purchasing
