#pragma once

#include <QObject>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/task.h"
#include "server/channels/web_listener_service.h"

namespace Kivos::Server {

/// A receiver whose requests load, resize or capture. All such requests, whatever their route, run one after another
/// in the order of arrival. One that throws, as for a body that is not JSON, is logged and dropped.
class JobReceiver : public QObject, public IRouteReceiver {
 public:
  void PostEvent(const QString& body) final;

 protected:
  virtual Task<> Run(QString body) = 0;

  /// Truncates the size to whole pixels. Logs and refuses one that cannot be drawn.
  static bool SetResolution(glm::vec2 size);
  /// For the size that a capture asks for, where (0, 0) means the current one. A refusal sends `ERROR`.
  static bool SetCaptureResolution(glm::vec2 size);

  /// Runs `work` with the renderer set up for capture, and returns it to idle however that ends.
  Task<> WhileCapturing(std::function<Task<>()> work);

 private:
  Task<> RunInTurn(QString body);
};

}  // namespace Kivos::Server
