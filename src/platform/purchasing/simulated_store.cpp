#include "platform/purchasing/simulated_store.h"

#include <QFile>
#include <QUuid>
#include <algorithm>

#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/thread_pool.h"

namespace Kivos::Platform::Purchasing {
namespace {

constexpr const char* kStoreName = "Simulated";

Task<bool> AskUser(Product product) {
  const auto& module = StandardPurchasingModule::Instance();
  if (module.SimulatedStoreMode == StandardPurchasingModule::DialogMode::None) co_return true;
  if (!module.SimulatedStoreDialog) throw Error("It has no dialog to ask the user with");
  co_return co_await module.SimulatedStoreDialog(std::move(product));
}

}  // namespace

SimulatedStore::SimulatedStore(IStoreListener& listener, const std::vector<ProductDefinition>& catalog)
    : listener_(listener), path_(PersistentDataPath() + "/SimulatedStore.json") {
  for (const ProductDefinition& definition : catalog) {
    const auto storeId = definition.StoreIds.find(kStoreName);
    products_.push_back({definition.Id, storeId == definition.StoreIds.end() ? definition.Id : storeId->second,
                         definition.Title, definition.Description, definition.Price});
  }
  PostToMainThread(this, [this] { Connect(); });
}

SimulatedStore::~SimulatedStore() {
  if (confirmationUnsaved_) SaveConfirmations();
}

void SimulatedStore::Connect() {
  try {
    LoadUnconfirmed();
  } catch (const Error& error) {
    LogError("The simulated store cannot start: " + error.Message());
    return listener_.OnInitializeFailed(error.Message());
  }
  const std::vector<Purchase> leftOver = unconfirmed_;
  listener_.OnInitialized(*this, *this);
  for (const Purchase& purchase : leftOver) Deliver(purchase);
}

void SimulatedStore::InitiatePurchase(const QString& productId, const QString& buyer) {
  if (selling_) return listener_.OnPurchaseFailed(productId, PurchaseFailure::PurchasePending);
  const auto product = std::ranges::find(products_, productId, &Product::DefinitionId);
  if (product == products_.end()) return listener_.OnPurchaseFailed(productId, PurchaseFailure::ProductUnavailable);
  Forget(Sell(*product, buyer));
}

Task<> SimulatedStore::Sell(Product product, QString buyer) {
  const Purchase purchase{QUuid::createUuid().toString(QUuid::WithoutBraces), std::move(buyer), product};
  std::optional<PurchaseFailure> failure;
  selling_ = true;
  try {
    if (co_await AskUser(product)) {
      // A purchase counts as paid once it is on disk, and not before.
      std::vector<Purchase> unconfirmed = unconfirmed_;
      unconfirmed.push_back(purchase);
      Save(unconfirmed);
      unconfirmed_ = std::move(unconfirmed);
      confirmationUnsaved_ = false;
    } else {
      failure = PurchaseFailure::UserCancelled;
    }
  } catch (const Error& error) {
    LogError("The simulated store cannot sell: " + error.Message());
    failure = PurchaseFailure::StoreUnavailable;
  }
  selling_ = false;

  if (failure) co_return listener_.OnPurchaseFailed(product.DefinitionId, *failure);
  Deliver(purchase);
}

void SimulatedStore::Deliver(const Purchase& purchase) {
  if (listener_.ProcessPurchase(purchase) == ProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

// The purchase is forgotten at once, so that no one in this run is handed it again; the file follows when it can.
void SimulatedStore::ConfirmPendingPurchase(const Purchase& purchase) {
  std::erase_if(unconfirmed_, [&](const Purchase& kept) { return kept.TransactionId == purchase.TransactionId; });
  SaveConfirmations();
}

void SimulatedStore::SaveConfirmations() {
  try {
    Save(unconfirmed_);
    confirmationUnsaved_ = false;
  } catch (const Error& error) {
    confirmationUnsaved_ = true;
    LogError("The simulated store cannot record a confirmation, and tries again with its next write: " +
             error.Message());
  }
}

void SimulatedStore::LoadUnconfirmed() {
  if (!QFile::exists(path_)) return;
  const QByteArray text = ReadFile(path_);
  try {
    unconfirmed_ = Json::FromFieldJson<std::vector<Purchase>>(QString::fromUtf8(text));
  } catch (const Json::JsonError& error) {
    WriteFile(path_ + ".damaged", text);
    Save({});
    LogError(QString("%1 is damaged and was set aside: %2").arg(path_, error.Message()));
  }
}

void SimulatedStore::Save(const std::vector<Purchase>& unconfirmed) const {
  WriteFile(path_, Json::ToFieldJson(unconfirmed, Json::Layout::Indented).toUtf8());
}

}  // namespace Kivos::Platform::Purchasing
