#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/purchasing/product.h"
#include "platform/task.h"

/// In-app purchases: what the app needs of a platform's store. Main thread only.
namespace Kivos::Platform::Purchasing {

enum class PurchaseFailure : std::uint8_t { StoreUnavailable, PurchasePending, ProductUnavailable, UserCancelled };

enum class ProcessingResult : std::uint8_t {
  Complete,  ///< The goods were handed over, and the store may forget the purchase.
  Pending,   ///< The store delivers it again at every start until `ConfirmPendingPurchase`.
};

/// An initialised store.
class IStoreController {
 public:
  virtual ~IStoreController() = default;

  virtual const std::vector<Product>& Products() const = 0;
  /// The listener hears the outcome exactly once, possibly before this returns.
  virtual void InitiatePurchase(const QString& productId, const QString& buyer) = 0;
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

/// What only Apple's store offers. Other stores accept the calls and have nothing to report.
class IAppleExtensions {
 public:
  virtual ~IAppleExtensions() = default;

  /// For purchases that wait for a parent's approval.
  virtual void RegisterPurchaseDeferredListener(std::function<void(const Product&)> listener) = 0;
  virtual void RestoreTransactions(std::function<void(bool succeeded)> done) = 0;
};

/// The store-specific features.
class IExtensionProvider {
 public:
  virtual ~IExtensionProvider() = default;

  virtual IAppleExtensions& Apple() = 0;
};

/// The app's end of a store.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitializeFailed(const QString& reason) = 0;
  /// Also called, right after `OnInitialized`, for each purchase that an earlier run left pending.
  virtual ProcessingResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const QString& productId, PurchaseFailure reason) = 0;
  virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
};

/// The settings of the device's store. Where there is none, a simulated store stands in.
struct StandardPurchasingModule {
  enum class DialogMode : std::uint8_t {
    None,          ///< Every purchase succeeds unasked.
    StandardUser,  ///< The user buys or cancels in `SimulatedStoreDialog`.
  };

  static StandardPurchasingModule& Instance();

  DialogMode SimulatedStoreMode = DialogMode::None;
  /// Set by the user interface; yields true to buy.
  std::function<Task<bool>(Product)> SimulatedStoreDialog;
};

/// What a store is started with.
struct Configuration {
  std::vector<ProductDefinition> Products;
  bool UseMicrosoftMockBilling = true;  ///< Read by that store alone.
};

/// Connects to the device's store in the background. `listener` is called for as long as the result is kept.
[[nodiscard]] std::unique_ptr<QObject> Initialize(IStoreListener& listener, const Configuration& configuration);

}  // namespace Kivos::Platform::Purchasing
