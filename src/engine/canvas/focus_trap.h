#pragma once

#include <QPointer>
#include <QQuickItem>

namespace Kivos::Engine {

/// Keeps the keyboard inside `area` while the trap is visible and enabled: Tab and Shift+Tab move the focus only among
/// the items of the area, and an item outside it gives up the focus when the trap begins to hold. A popup's shade
/// carries one, so that no key reaches the page behind the popup.
class FocusTrap : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* area MEMBER area_)

 public:
  explicit FocusTrap(QQuickItem* parent = nullptr);

  bool IsHolding() const;

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FollowState();
  void MoveFocus(bool forward) const;

  QPointer<QQuickItem> area_;
  QPointer<QQuickWindow> window_;
  bool holding_ = false;
};

}  // namespace Kivos::Engine
