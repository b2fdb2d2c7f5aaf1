/*
 * Exercises the in-app purchase adapter by hand: one button lists the products, another buys a
 * fixed pack, and the results are appended to a text on the bench. BuildPurchasingTestScene adds a
 * BenchCanvas, whose Awake instantiates the template and directs the simulated store's dialog to
 * the same canvas. The bench owns its adapter, which Start creates.
 */
#include "ui/store/purchasing/iap_test_kivos.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/template.h"
#include "engine/render/display.h"
#include "engine/runtime/game_object.h"
#include "platform/log.h"
#include "ui/framework/qml_types.h"
#include "ui/store/purchasing/simulated_store_dialog.h"

namespace Kivos::UI {
namespace {

const QString kTestPack = "coins1";
// Keeps a purchase that the bench was closed on out of every real user's wallet.
const QString kTestBuyer = "IAPTestKivos";

/// Keeps the bench's canvas for as long as the scene lasts.
class BenchCanvas : public Engine::Component {
 protected:
  void Awake() override {
    UseQmlTypes();
    const Engine::Template source{"PurchasingBench", QUrl("qrc:/Kivos/store/purchasing/PurchasingBench.qml")};
    canvas_.Stretch(*Engine::Instantiate(source, &canvas_));
    // QPointer turns null when the canvas is destroyed, so a question asked after that gets null
    // and not a dangling pointer.
    UseSimulatedStoreDialog([canvas = QPointer(&canvas_)] { return canvas.data(); });
  }

 private:
  Engine::Canvas canvas_{*Engine::Display::Instance()->Window()};
};

}  // namespace

void IAPTestKivos::Start() {
  // Created before the buttons are wired, because both handlers dereference it.
  adapter_ = std::make_unique<Services::InAppPurchaseAdapter>();
  LogInfo("IAPTestKivos InAppPurchaseAdapter() - InAppPurchaseAdapter");
  Append("\n\nInAppPurchaseAdapter Started");
  productsButton_.OnClick(this, [this] { Forget(TestGetProducts()); });
  purchaseButton_.OnClick(this, [this] { Forget(TestPurchase()); });
}

Task<> IAPTestKivos::TestGetProducts() {
  const auto products = co_await adapter_->GetAllProductsAsync();
  const QString summary = QString("====> TestGetProducts() returned! Product Count = %1").arg(products.size());
  LogInfo(summary);
  Append("\n\n" + summary);
  for (const auto& product : products) {
    LogInfo("PRODUCT: " + product.LocalizedTitle);
    Append(QString("\n---PRODUCT ID: %1,\n---STORE ID: %2,").arg(product.DefinitionId, product.StoreSpecificId));
  }
}

Task<> IAPTestKivos::TestPurchase() {
  Append("\n\n====> TestPurchase() called! PRODUCT: " + kTestPack);
  const bool paid = co_await adapter_->TryPurchaseAsync(kTestPack, kTestBuyer);
  // Runs just after a paid purchase, as back() needs a list that is not empty; the last entry is
  // the one confirmed.
  if (paid) adapter_->Confirm(adapter_->Unconfirmed().back());
  LogInfo("====> TestPurchase() returned!");
  Append(QString("\n\n====> TestPurchase() returned! Success ") + (paid ? "True" : "False"));
}

void BuildPurchasingTestScene() {
  Engine::GameObject::Create("IAPTest").AddComponent<BenchCanvas>();
}

}  // namespace Kivos::UI
