#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/runtime/component.h"
#include "server/channels/http_listener.h"

namespace Kivos::Server {

/// Acts on the requests of one route.
class IRouteReceiver {
 public:
  virtual ~IRouteReceiver() = default;
  /// Called on the main thread. Work that takes longer goes on after it returns.
  virtual void PostEvent(const QString& body) = 0;
};

class IWebListenerService {
 public:
  virtual ~IWebListenerService() = default;
  /// Port 0 takes any free one. Throws if the port is taken.
  virtual void StartListening(int listeningPort) = 0;
  virtual void StopListening() = 0;
  /// Hands every queued request to its receiver, in the order of arrival.
  virtual void ProcessRequestsUsingMainThread() = 0;
  /// Throws `Error` if the route has a receiver already.
  virtual void AddRouteReceiver(const QString& routeName, std::unique_ptr<IRouteReceiver> receiver) = 0;
};

/// The command channel: answers each POST at once, and hands its body to the route's receiver in the next frame.
class WebListenerService : public Engine::Component, public IWebListenerService {
 public:
  void StartListening(int listeningPort) override;
  void StopListening() override;
  void ProcessRequestsUsingMainThread() override;
  void AddRouteReceiver(const QString& routeName, std::unique_ptr<IRouteReceiver> receiver) override;

  int ListeningPort() const { return listeningPort_; }

 private:
  void Update() override { ProcessRequestsUsingMainThread(); }

  /// Runs on the listener's thread. Returns the reason for refusing the request, if there is one.
  QString Enqueue(const HttpListener::Request& request);

  int listeningPort_ = 0;

  // Guarded by `ServerLock`.
  std::map<QString, std::unique_ptr<IRouteReceiver>> routeReceivers_;
  std::deque<std::pair<IRouteReceiver*, QString>> routeAndBodyQueue_;

  std::unique_ptr<HttpListener> listener_;
};

}  // namespace Kivos::Server
