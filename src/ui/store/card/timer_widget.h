#pragma once

#include <chrono>

#include "ui/framework/widgets/widget.h"

namespace Kivos::Services {
struct StoreProduct;
}

namespace Kivos::UI {

/// The time for which an item stays on sale. Its template is Countdown.qml.
class TimerWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* timeLeftTextMesh MEMBER timeLeftTextMesh_)

 public:
  /// Counts down for this product, if it has a countdown, and no longer for any other.
  void Follow(const Services::StoreProduct& product);
  /// Whole hours above one hour, else whole minutes.
  void UpdateTimeLeftText(std::chrono::milliseconds timeLeft);

  QString Text() const { return timeLeftTextMesh_.Text(); }

 protected:
  void Awake() override;

 private:
  Engine::TextRef timeLeftTextMesh_;
  bool following_ = false;
};

}  // namespace Kivos::UI
