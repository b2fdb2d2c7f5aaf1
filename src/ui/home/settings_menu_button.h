#pragma once

#include <QEasingCurve>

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
  /// Seconds between two options appearing.
  Q_PROPERTY(float settingsMenuOptionTimeOffset MEMBER settingsMenuOptionTimeOffset_)
  /// The image's scale at the curves' values 0 (x) and 1 (y).
  Q_PROPERTY(QPointF scaleRange MEMBER scaleRange_)
  /// The opening and the closing: seconds, the turn in degrees (counter-clockwise, as angles go on the canvas) and the
  /// scale's curve.
  Q_PROPERTY(float selectAnimTime MEMBER selectAnimTime_)
  Q_PROPERTY(float selectRotateDegrees MEMBER selectRotateDegrees_)
  Q_PROPERTY(QEasingCurve selectScaleCurve MEMBER selectScaleCurve_)
  Q_PROPERTY(float unselectAnimTime MEMBER unselectAnimTime_)
  Q_PROPERTY(float unselectRotateDegrees MEMBER unselectRotateDegrees_)
  Q_PROPERTY(QEasingCurve unselectScaleCurve MEMBER unselectScaleCurve_)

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
  float settingsMenuOptionTimeOffset_ = 0.1F;
  QPointF scaleRange_{0.66, 1};
  float selectAnimTime_ = 0.33F;
  float selectRotateDegrees_ = -90;
  QEasingCurve selectScaleCurve_{QEasingCurve::OutBack};
  float unselectAnimTime_ = 0.66F;
  float unselectRotateDegrees_ = 90;
  QEasingCurve unselectScaleCurve_{QEasingCurve::OutBack};
  bool settingsMenuIsOpen_ = false;
  bool isBusyAnimating_ = false;
};

}  // namespace Kivos::UI
