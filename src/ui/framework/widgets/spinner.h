#pragma once

#include "ui/framework/widgets/float_animation.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// The busy indicator, which fades in and out in a quarter of a second. Its template is BusySpinner.qml.
class Spinner : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
  Q_PROPERTY(QQuickItem* progressForeground MEMBER progressForeground_)
  Q_PROPERTY(QQuickItem* progressBackground MEMBER progressBackground_)
  Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup_)
  /// The QML animation that turns the ring.
  Q_PROPERTY(QObject* rotationAnimation MEMBER rotationAnimation_)

 public:
  bool IsShown() const { return isShown_; }

  void Show();
  void Hide();
  void HideImmediate();

 signals:
  void shownChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetShown(bool shown);

  bool isShown_ = false;
  Engine::ImageRef progressForeground_;
  Engine::ImageRef progressBackground_;
  Engine::ItemRef canvasGroup_;
  QObject* rotationAnimation_ = nullptr;
  FloatAnimation opacityAnimation_;
};

}  // namespace Kivos::UI
