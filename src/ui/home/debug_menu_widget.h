#pragma once

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// The developer's menu: the build number, where the next catalogue load goes, and two run flags. Without the setting
/// `Development` it hides itself and does nothing. Its template is `DebugMenu`.
class DebugMenuWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  /// A `ButtonWidget`, whose bus event opens and closes the panel.
  Q_PROPERTY(QQuickItem* debugButtonWidget MEMBER debugButtonWidget_)
  Q_PROPERTY(QQuickItem* debugMenuPanel MEMBER debugMenuPanel_)
  Q_PROPERTY(QQuickItem* buildNumberText MEMBER buildNumberText_)
  Q_PROPERTY(QQuickItem* contentEnvironmentDropdown MEMBER contentEnvironmentDropdown_)
  Q_PROPERTY(QQuickItem* contentDeliveryMethodDropdown MEMBER contentDeliveryMethodDropdown_)
  Q_PROPERTY(QQuickItem* collisionToggleButton MEMBER collisionToggleButton_)
  Q_PROPERTY(QQuickItem* assetLabelsToggle MEMBER assetLabelsToggle_)

 protected:
  void Start() override;

 private:
  void SetCollisions(bool resolve) const;
  void SetAssetLabels(bool show) const;

  Engine::ItemRef debugButtonWidget_;
  Engine::ItemRef debugMenuPanel_;
  Engine::TextRef buildNumberText_;
  Engine::DropdownRef contentEnvironmentDropdown_;
  Engine::DropdownRef contentDeliveryMethodDropdown_;
  Engine::ButtonRef collisionToggleButton_;
  Engine::ButtonRef assetLabelsToggle_;
};

}  // namespace Kivos::UI
