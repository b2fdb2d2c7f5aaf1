/*
 * Reaches a template's items by name: properties through Qt's meta-object system, signals through
 * relay objects, and the anchored offset through an extra transform. Relays and the transform are
 * made on first use as children of the item and found again by object name. A reference therefore
 * holds nothing but its pointer, and all references to one item share the same helpers, which are
 * destroyed with it.
 */
#include "engine/canvas/item_ref.h"

#include <QQmlProperty>

#include <QMatrix4x4>

#include "engine/canvas/signal_relay.h"
#include "platform/error.h"
#include "platform/log.h"

namespace Kivos::Engine {
namespace {

constexpr QLatin1String kOffsetName("anchoredPosition");

/// Shifts an item without touching its x and y, which belong to its anchors or its positioner.
class AnchoredOffset : public QQuickTransform {
 public:
  explicit AnchoredOffset(QQuickItem* item) : QQuickTransform(item) {
    setObjectName(kOffsetName);
    appendToItem(item);
  }

  static AnchoredOffset* Of(const QQuickItem* item) {
    // The cast holds only as long as no other transform directly under the item bears this name.
    return static_cast<AnchoredOffset*>(item->findChild<QQuickTransform*>(kOffsetName, Qt::FindDirectChildrenOnly));
  }

  QPointF Position() const { return position_; }
  void SetPosition(QPointF position) {
    position_ = position;
    // Qt Quick applies the transform again only after being told that it changed.
    update();
  }

  // The one place where y up meets Qt Quick's y down.
  void applyTo(QMatrix4x4* matrix) const override {
    // An offset of (10, 20) becomes a translation by (10, -20), which is right and up on the
    // screen.
    matrix->translate(static_cast<float>(position_.x()), static_cast<float>(-position_.y()));
  }

 private:
  QPointF position_;
};

SignalRelay* FindRelay(const QQuickItem* item, const char* signal) {
  return item->findChild<SignalRelay*>(QLatin1String(signal), Qt::FindDirectChildrenOnly);
}

}  // namespace

QPointF ItemRef::AnchoredPosition() const {
  const AnchoredOffset* offset = item_ ? AnchoredOffset::Of(item_) : nullptr;
  return offset ? offset->Position() : QPointF();
}

void ItemRef::SetAnchoredPosition(QPointF position) const {
  // An item without a transform reads as zero, so setting zero on it creates none.
  if (!item_ || position == AnchoredPosition()) return;
  AnchoredOffset* offset = AnchoredOffset::Of(item_);
  if (!offset) offset = new AnchoredOffset(item_);
  offset->SetPosition(position);
}

void ItemRef::RebuildLayout() const {
  if (!item_) return;
  // Inner layouts first: their sizes decide the outer ones.
  for (QQuickItem* child : item_->childItems()) ItemRef(child).RebuildLayout();
  item_->ensurePolished();
}

// An unknown property gives an invalid value and no error, which `ImageRef` uses to tell a tint
// from a colour.
QVariant ItemRef::Read(const char* property) const {
  return item_ ? item_->property(property) : QVariant();
}

void ItemRef::Write(const char* property, const QVariant& value) const {
  // `QObject::setProperty` would add a dynamic property for a misspelt name; this write fails
  // instead, and the error names the property and the class.
  if (item_ && !QQmlProperty::write(item_, QLatin1String(property), value)) {
    throw Error(QString("Cannot set \"%1\" of a %2").arg(property, item_->metaObject()->className()));
  }
}

QMetaObject::Connection ItemRef::Listen(const char* signal, const QObject* owner,
                                        std::function<void()> listener) const {
  if (!item_) return {};
  SignalRelay* relay = FindRelay(item_, signal);
  if (!relay) {
    const QMetaObject* type = item_->metaObject();
    // The lookup compares normalised signatures, so `signal` must be written without extra spaces,
    // as in "focusChanged(bool)".
    const int index = type->indexOfSignal(signal);
    if (index < 0) throw Error(QString("A %1 has no signal %2").arg(type->className(), signal));
    relay = new SignalRelay(item_);
    relay->setObjectName(QLatin1String(signal));
    // A signal known only by its text cannot be connected to a lambda directly, so the relay turns
    // it into `fired`, which can. One relay serves all listeners of that signal.
    QObject::connect(item_, type->method(index), relay, QMetaMethod::fromSignal(&SignalRelay::fired));
  }
  // Each call adds a connection, so a listener passed twice runs twice.
  return QObject::connect(relay, &SignalRelay::fired, owner, [listener = std::move(listener)] {
    // An exception must not unwind through Qt's event delivery.
    LoggingErrors(listener);
  });
}

void ItemRef::RemoveListeners(const char* signal) const {
  if (SignalRelay* relay = item_ ? FindRelay(item_, signal) : nullptr) {
    // Cuts only the listeners off. The relay stays connected to the item, so a later `Listen`
    // works again, and connections made to the signal by other means remain.
    QObject::disconnect(relay, &SignalRelay::fired, nullptr, nullptr);
  }
}

}  // namespace Kivos::Engine
