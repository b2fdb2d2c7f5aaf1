#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>

namespace Kivos::Engine {

/// A reference from C++ to an item of a template. It converts to and from `QQuickItem*`, so a class declares
///
///     Q_PROPERTY(QQuickItem* panel MEMBER panel_)
///     Engine::ItemRef panel_;
///
/// and its template writes `panel: sheet`. A reference empties when its item is destroyed. An empty one tests false,
/// ignores every write and reads as zero, so an optional reference needs no guard.
class ItemRef {
 public:
  ItemRef() = default;
  ItemRef(QQuickItem* item) : item_(item) {}      // NOLINT(google-explicit-constructor): moc assigns pointers.
  operator QQuickItem*() const { return item_; }  // NOLINT(google-explicit-constructor): and reads them back.
  QQuickItem* operator->() const { return item_; }

  /// True while the item and all its ancestors are visible.
  bool IsActive() const { return item_ && item_->isVisible(); }
  void SetActive(bool active) const { Write("visible", active); }

  /// The opacity of the item together with its children.
  float Alpha() const { return Read("opacity").toFloat(); }
  void SetAlpha(float alpha) const { Write("opacity", alpha); }

  float Scale() const { return Read("scale").toFloat(); }
  void SetScale(float scale) const { Write("scale", scale); }

  /// The item's offset from where its template lays it out, in canvas units with y up.
  QPointF AnchoredPosition() const;
  void SetAnchoredPosition(QPointF position) const;

  QSizeF Size() const { return item_ ? item_->size() : QSizeF(0, 0); }

  /// Whether the item and its children take input.
  bool IsInteractable() const { return item_ && item_->isEnabled(); }
  void SetInteractable(bool interactable) const { Write("enabled", interactable); }

  /// Lays out every positioner at or below the item now, instead of before the next drawing.
  void RebuildLayout() const;

  /// Any property by its QML name. A write replaces the template's binding of that property.
  QVariant Read(const char* property) const;
  void Write(const char* property, const QVariant& value) const;

 protected:
  /// Runs `listener` on the signal of that signature, such as "clicked()", for as long as `owner` lives.
  QMetaObject::Connection Listen(const char* signal, const QObject* owner, std::function<void()> listener) const;
  /// Removes every listener that `Listen` added to the signal.
  void RemoveListeners(const char* signal) const;

 private:
  QPointer<QQuickItem> item_;
};

/// Every item below `root` that is a `T`, hidden ones included, parents before their children.
template <typename T = QQuickItem>
QList<T*> Descendants(const QQuickItem* root) {
  QList<T*> found;
  for (QQuickItem* child : root->childItems()) {
    if (auto* match = qobject_cast<T*>(child)) found.append(match);
    found.append(Descendants<T>(child));
  }
  return found;
}

}  // namespace Kivos::Engine
