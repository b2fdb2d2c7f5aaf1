/*
 * Takes POST requests on the HTTP thread and hands their bodies to the route receivers on the main
 * thread. Method and route are checked before queueing, so the client learns of a refusal, but a
 * 200 says only that the request is queued.
 */
#include "server/channels/web_listener_service.h"

#include <utility>

#include "engine/runtime/frame_loop.h"
#include "platform/log.h"
#include "platform/thread_pool.h"
#include "server/channels/server_lock.h"

namespace Kivos::Server {

void WebListenerService::StartListening(int listeningPort) {
  listener_ = std::make_unique<HttpListener>(listeningPort, [this](const HttpListener::Request& request) {
    const QString refusal = Enqueue(request);
    if (!refusal.isEmpty()) LogError(refusal);
    return refusal;
  });
  listeningPort_ = listener_->Port();
  LogInfo("Web Server Started Listening On Port: " + QString::number(listeningPort_));
}

void WebListenerService::StopListening() {
  listener_.reset();
  LogInfo("Web Server Stopped Listening On Port: " + QString::number(listeningPort_));
}

void WebListenerService::ProcessRequestsUsingMainThread() {
  std::unique_lock lock(ServerLock());
  // Takes the whole queue under the lock and runs the receivers without it, as they may need the
  // same lock to report a status. Requests that arrive meanwhile wait for the next call.
  const auto requests = std::exchange(routeAndBodyQueue_, {});
  lock.unlock();
  for (const auto& [receiver, body] : requests) LoggingErrors([&] { receiver->PostEvent(body); });
}

void WebListenerService::AddRouteReceiver(const QString& routeName, std::unique_ptr<IRouteReceiver> receiver) {
  const std::scoped_lock lock(ServerLock());
  if (!routeReceivers_.try_emplace(routeName, std::move(receiver)).second) {
    throw Error("The route " + routeName + " already has a receiver");
  }
}

QString WebListenerService::Enqueue(const HttpListener::Request& request) {
  if (request.Method != "POST") return "Unsupported HTTP Method: " + request.Method;
  // Removes every slash, not just the first: "/a/b/" becomes "ab".
  const QString route = QString(request.Path).remove('/');
  {
    const std::scoped_lock lock(ServerLock());
    const auto receiver = routeReceivers_.find(route);
    if (receiver == routeReceivers_.end()) return "Unsupported Route: " + route;
    // The queue only borrows the receiver, so its route must stay in the map while requests wait.
    routeAndBodyQueue_.emplace_back(receiver->second.get(), request.Body);
  }
  PostToMainThread(this, [] { Engine::FrameLoop::Instance().RequestFrame(); });
  return {};
}

}  // namespace Kivos::Server
