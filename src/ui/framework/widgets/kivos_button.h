#pragma once

#include <QEasingCurve>

#include "engine/canvas/canvas_item.h"

namespace Kivos::UI {

/// The root of every button; it draws nothing itself. It takes a tap, or Enter or Space while it has the focus, and
/// can animate when it appears and before it acts. C++ holds it as an `Engine::ButtonRef`.
class KivosButton : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text MEMBER text_ NOTIFY textChanged)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY tintChanged)
  Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
  Q_PROPERTY(bool hovered READ IsHovered NOTIFY hoveredChanged)

  /// What the animations fade and scale. Either may be left out.
  Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup_)
  Q_PROPERTY(QQuickItem* buttonGroup MEMBER buttonGroup_)
  /// Times are in seconds. A scale range gives the scale at the curve's values 0 (x) and 1 (y).
  Q_PROPERTY(bool animateOnEnable MEMBER animateOnEnable_)
  Q_PROPERTY(float enableAnimTime MEMBER enableAnimTime_)
  Q_PROPERTY(QPointF enableScaleRange MEMBER enableScaleRange_)
  Q_PROPERTY(QEasingCurve enableScaleCurve MEMBER enableScaleCurve_)
  Q_PROPERTY(QEasingCurve enableAlphaCurve MEMBER enableAlphaCurve_)
  Q_PROPERTY(bool animateOnClick MEMBER animateOnClick_)
  Q_PROPERTY(float clickAnimTime MEMBER clickAnimTime_)
  Q_PROPERTY(QPointF clickScaleRange MEMBER clickScaleRange_)
  Q_PROPERTY(QEasingCurve clickScaleCurve MEMBER clickScaleCurve_)

 public:
  explicit KivosButton(QQuickItem* parent = nullptr);

  /// While off, clicks are ignored but the button looks the same. The animations use this too.
  void SetButtonEnabled(bool enabled) { buttonEnabled_ = enabled; }
  bool IsButtonEnabled() const { return buttonEnabled_; }

  bool IsPressed() const { return pressed_; }
  bool IsHovered() const { return hovered_; }

  /// Qt calls this by name when a screen reader presses the button.
  Q_INVOKABLE void accessiblePressAction() { Click(); }

 signals:
  void clicked();
  void textChanged();
  void tintChanged();
  void pressedChanged();
  void hoveredChanged();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { SetPressed(false); }
  void hoverEnterEvent(QHoverEvent* /*event*/) override { SetHovered(true); }
  void hoverLeaveEvent(QHoverEvent* /*event*/) override { SetHovered(false); }
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Click();
  void SetPressed(bool pressed);
  void SetHovered(bool hovered);
  /// Calls `apply` each frame with the progress, 0 to 1, and takes no clicks meanwhile.
  Engine::Routine Animate(float seconds, std::function<void(float)> apply);
  Engine::Routine AnimateClick();
  void ApplyScale(QPointF range, qreal at) const;

  QString text_;
  QColor tint_ = Qt::white;
  Engine::ItemRef canvasGroup_;
  Engine::ItemRef buttonGroup_;
  bool animateOnEnable_ = false;
  float enableAnimTime_ = 0.66f;
  QPointF enableScaleRange_{0, 1};
  QEasingCurve enableScaleCurve_{QEasingCurve::OutBack};
  QEasingCurve enableAlphaCurve_{QEasingCurve::OutCubic};
  bool animateOnClick_ = false;
  float clickAnimTime_ = 0.66f;
  QPointF clickScaleRange_{0, 1};
  QEasingCurve clickScaleCurve_{QEasingCurve::OutBack};
  bool buttonEnabled_ = true;
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace Kivos::UI
