#pragma once

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/control_refs.h"

namespace Kivos::UI {

/// The button that opens the info sheet. It has one look for basic items and another for all the rest.
class AssetInfoButton : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* defaultAssetImage MEMBER defaultAssetImage_)
  Q_PROPERTY(QQuickItem* purchasedAssetImage MEMBER purchasedAssetImage_)
  Q_PROPERTY(QQuickItem* button MEMBER Button)

 public:
  void SetDefaultButtonImage() const { ShowLook(false); }
  void SetPurchasedButtonImage() const { ShowLook(true); }

  Engine::ButtonRef Button;

 private:
  void ShowLook(bool purchased) const {
    defaultAssetImage_.SetActive(!purchased);
    purchasedAssetImage_.SetActive(purchased);
  }

  Engine::ItemRef defaultAssetImage_;
  Engine::ItemRef purchasedAssetImage_;
};

}  // namespace Kivos::UI
