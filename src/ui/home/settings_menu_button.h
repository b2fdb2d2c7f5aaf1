#pragma once

#include "ui/framework/widgets/kivos_button.h"

namespace Kivos::UI {

/// A button that unfolds the options under it one by one, the last first. A second tap folds them away, and so does a
/// press anywhere outside them.
class SettingsMenuButton : public KivosButton {
  Q_OBJECT
  QML_ELEMENT
  /// Tinted, scaled and turned.
  Q_PROPERTY(QQuickItem* settingsButtonImage MEMBER settingsButtonImage_)
  /// The parent of the options, which start hidden.
  Q_PROPERTY(QQuickItem* settingsMenuOptions MEMBER settingsMenuOptions_)
  Q_PROPERTY(QColor selectedColor MEMBER selectedColor_)
  Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor_)

 public:
  bool IsOpen() const { return settingsMenuIsOpen_; }
  void OnPointerClick();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnPointerPressed(QPointF scenePosition);
  Engine::Routine Turn(bool opening);
  Engine::Routine RevealOptions();
  void HideOptions();

  Engine::ImageRef settingsButtonImage_;
  Engine::ItemRef settingsMenuOptions_;
  QColor selectedColor_ = QColor::fromRgbF(0.7F, 0.7F, 0.7F);
  QColor unselectedColor_ = Qt::black;
  bool settingsMenuIsOpen_ = false;
  bool isBusyAnimating_ = false;
};

}  // namespace Kivos::UI
