#pragma once

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// A widget that the transition service fades in and out.
class DialogWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT

 public:
  Task<> Show();
  /// Ends when the dialog has faded; it is deactivated a third of a second later.
  Task<> Hide();
  void HideImmediate();

 private:
  /// Counts the calls of `Show`, so that an earlier `Hide` does not take down a dialog that has been shown again.
  int showings_ = 0;
};

}  // namespace Kivos::UI
