#pragma once

#include <memory>

#include "engine/canvas/canvas_item.h"
#include "services/store/in_app_purchase_adapter.h"

namespace Kivos::UI {

/// A developer's bench for in-app purchasing, without account or wallet. Its template is PurchasingBench.qml.
class IAPTestKivos : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* txtInfo MEMBER txtInfo_)
  Q_PROPERTY(QQuickItem* productsButton MEMBER productsButton_)
  Q_PROPERTY(QQuickItem* purchaseButton MEMBER purchaseButton_)

 public:
  Task<> TestGetProducts();
  Task<> TestPurchase();

 protected:
  void Start() override;

 private:
  void Append(const QString& text) { txtInfo_.SetText(txtInfo_.Text() + text); }

  Engine::TextRef txtInfo_;
  Engine::ButtonRef productsButton_;
  Engine::ButtonRef purchaseButton_;
  std::unique_ptr<Services::InAppPurchaseAdapter> adapter_;
};

/// Builds the scene "IAPTest": the bench alone on a canvas.
void BuildPurchasingTestScene();

}  // namespace Kivos::UI
