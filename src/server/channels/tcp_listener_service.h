#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/renderer_status.h"

namespace Kivos::Server {

/// The status channel: tells one client at a time, on loopback, of every change of status, and answers its queries.
/// Lines sent while no client is connected are lost. See docs/render-server.md.
class TcpListenerService : public QObject, public Core::IStatusChannel {
 public:
  /// After a socket error, `stop` is called on the main thread. It may destroy the service.
  explicit TcpListenerService(std::function<void()> stop);
  ~TcpListenerService() override;

  /// Port 0 takes any free one.
  void StartListening(int listeningPort);
  int ListeningPort() const { return listeningPort_; }

  void UpdateStatus(Core::RendererStatus newStatus) override;
  /// Never blocks: a client that has stopped reading is disconnected once its buffers are full.
  void SendMessage(const QString& message);

  void Dispose();

 private:
  class Listener;
  using Stopwatch = std::chrono::steady_clock;

  void Fail(const QString& error);
  void OnConnected(int socket);
  void OnReceived(const QString& text);
  void OnDisconnected();

  // These two need the lock held.
  void Send(const QString& line);
  void SendIdentifiedStatus();

  std::function<void()> stop_;
  QString serverId_;
  int listeningPort_ = 0;

  // Guarded by `ServerLock`.
  std::optional<int> connectedSocket_;
  Core::RendererStatus status_ = Core::RendererStatus::BUSY_INITIALIZING;
  Stopwatch::time_point jobBegan_ = Stopwatch::now();
  std::optional<Stopwatch::time_point> jobEnded_;

  std::unique_ptr<Listener> listener_;
};

}  // namespace Kivos::Server
