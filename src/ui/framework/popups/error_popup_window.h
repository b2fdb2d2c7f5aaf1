#pragma once

#include "ui/framework/popups/failure_message.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// The error toast that drops in from the top of a page. Its template is ErrorToast.qml.
class ErrorPopupWindow : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* errorIcon MEMBER errorIcon_)
  Q_PROPERTY(QQuickItem* textMesh MEMBER textMesh_)
  Q_PROPERTY(QQuickItem* closeButton MEMBER closeButton_)

 public:
  static constexpr QPointF kStartPosition{0, 550};
  static constexpr QPointF kEndPosition{0, 320};

  explicit ErrorPopupWindow(QQuickItem* parent = nullptr);

  /// Hides again after `duration` seconds, or stays with 0. While one error is shown, others are dropped.
  void Show(const QString& error, float duration);
  void Hide();
  void HideImmediate();

  bool IsShown() const { return isShown_; }
  QString Text() const { return textMesh_.Text(); }

 protected:
  void Start() override;

 private:
  Task<> SlideOut();

  Engine::ImageRef errorIcon_;
  Engine::TextRef textMesh_;
  Engine::ButtonRef closeButton_;
  bool isShown_ = false;
  Task<> pendingHide_;
};

}  // namespace Kivos::UI
