#pragma once

#include "ui/framework/screen.h"

namespace Kivos::UI {

/// An empty page for trying out widgets. The app ships no template for it.
class TestScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
};

/// Logs the clicks of a `ButtonWidget` named "TestButton".
class TestModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  void OnTestButtonClick();
};

}  // namespace Kivos::UI
