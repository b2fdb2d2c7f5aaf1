#pragma once

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// Makes its button fire the bus event that is the widget's `objectName`, and do nothing else.
class ButtonWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* button MEMBER button_)

 public:
  Engine::ItemRef Target() { return this; }

 protected:
  void Awake() override;

 private:
  Engine::ButtonRef button_;
};

}  // namespace Kivos::UI
