#pragma once

#include <QObject>

namespace Kivos::UI {

/// The logic of one page. It hears the bus from the end of its screen's transition in to the beginning of the
/// transition out. A model has a constructor without arguments and a row in ui/screen_models.cpp.
class IModel : public QObject {
 public:
  virtual void SubscribeAll() = 0;
  virtual void UnsubscribeAll() = 0;
};

}  // namespace Kivos::UI
