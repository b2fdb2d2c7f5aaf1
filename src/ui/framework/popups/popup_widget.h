#pragma once

#include <QEasingCurve>

#include "engine/canvas/canvas_item.h"

namespace Kivos::UI {

/// A popup that grows and fades in over a shade. The item itself stays visible; it shows and hides its shade, its panel
/// and its content. Any of the references may be left out.
class PopupWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  /// Takes `shadowColor` as the popup appears; see Shade.qml.
  Q_PROPERTY(QQuickItem* shadowImage MEMBER shadowImage_)
  Q_PROPERTY(QColor shadowColor MEMBER shadowColor_)
  Q_PROPERTY(QQuickItem* panel MEMBER panel_)
  /// Fades over the whole animation.
  Q_PROPERTY(QQuickItem* fadeGroup MEMBER fadeGroup_)
  /// Fades over the half of the animation in which the popup is nearly shown.
  Q_PROPERTY(QQuickItem* contentGroup MEMBER contentGroup_)
  Q_PROPERTY(float showAnimTime MEMBER showAnimTime_)
  Q_PROPERTY(float hideAnimTime MEMBER hideAnimTime_)
  /// The scale from which it grows.
  Q_PROPERTY(float scaleFactor MEMBER scaleFactor_)
  Q_PROPERTY(QEasingCurve showCurve MEMBER showCurve_)
  Q_PROPERTY(QEasingCurve hideCurve MEMBER hideCurve_)
  /// Whether every `Show` plays the animation from its beginning.
  Q_PROPERTY(bool resetOnShow MEMBER resetOnShow_)
  /// Whether a press outside the panel hides the fully shown popup.
  Q_PROPERTY(bool allowTapToDismiss MEMBER allowTapToDismiss_)

 public:
  using CanvasItem::CanvasItem;

  /// Hides again after `seconds`, or stays with 0.
  void Show(float seconds);
  virtual void Hide() { shown_ = false; }
  /// Ends when the popup has disappeared.
  Task<> HideAsync();
  bool IsShown() const { return shown_; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void Animate();
  void ApplyState();
  void SetComponentsActive(bool active);
  void OnPointerPressed(QPointF scenePosition);

  Engine::ImageRef shadowImage_;
  Engine::ItemRef panel_;
  Engine::ItemRef fadeGroup_;
  Engine::ItemRef contentGroup_;
  float showAnimTime_ = 0.2f;
  float hideAnimTime_ = 0.2f;
  float scaleFactor_ = 0.8f;
  QEasingCurve showCurve_{QEasingCurve::OutBack};
  QEasingCurve hideCurve_{QEasingCurve::OutQuad};
  bool resetOnShow_ = false;
  bool allowTapToDismiss_ = false;
  QColor shadowColor_ = QColor::fromRgbF(0, 0, 0, 0.2f);
  bool shown_ = false;
  /// From `Show` until the hiding is over, even if that began before the first frame. An unseen shade still takes
  /// presses.
  bool opened_ = false;
  /// From 0, hidden, to 1, shown.
  float animTime_ = 0;
  double shownTime_ = 0;
  float hideAfterSeconds_ = 0;
};

/// A popup that hides when it is pressed.
class StoreTooltipPopupWidget : public PopupWidget {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit StoreTooltipPopupWidget(QQuickItem* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace Kivos::UI
