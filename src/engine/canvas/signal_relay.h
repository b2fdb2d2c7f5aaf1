#pragma once

#include <QObject>

namespace Kivos::Engine {

/// Passes on a signal that is known only by name, so that a lambda can be connected to it.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void fired();
};

}  // namespace Kivos::Engine
