/*
 * Runs the status channel: a listener thread accepts clients one after another and reads their
 * queries, while status lines are written from whichever thread reports them. The two sides share
 * the client's descriptor, the status and the job's times, under the server lock. A failed send
 * drops the client, whereas a failure of the listener itself asks the main thread to stop.
 */
#include "server/channels/tcp_listener_service.h"

#include <QScopeGuard>
#include <array>
#include <cerrno>

#include <boost/asio/as_tuple.hpp>
#include <sys/socket.h>

#include "core/app_context.h"
#include "platform/thread_pool.h"
#include "server/channels/listener_thread.h"
#include "server/channels/server_lock.h"

namespace Kivos::Server {

using Core::RendererStatus;

class TcpListenerService::Listener {
 public:
  explicit Listener(TcpListenerService& service) : service_(service) {
    Tcp::acceptor acceptor = thread_.Listen(Asio::ip::address_v4::loopback(), service.listeningPort_);
    // Written back before the thread starts, so that port 0 has become the real port by the time
    // it is logged or read.
    service.listeningPort_ = acceptor.local_endpoint().port();
    thread_.Spawn(AcceptClients(std::move(acceptor)));
    thread_.Start();
  }

 private:
  // `Serve` is awaited, not spawned, so a second client waits in the backlog until the first has
  // gone.
  Asio::awaitable<void> AcceptClients(Tcp::acceptor acceptor) {
    try {
      while (true) co_await Serve(co_await acceptor.async_accept(Asio::use_awaitable));
    } catch (const std::exception& error) {
      service_.Fail(MessageOf(error));
    }
  }

  Asio::awaitable<void> Serve(Tcp::socket client) {
    boost::system::error_code ignored;
    client.set_option(Tcp::no_delay(true), ignored);
    service_.OnConnected(client.native_handle());
    // Runs on every way out, and before `client` is destroyed. The descriptor is thus forgotten
    // before it is closed, and no other thread can write to a reused number.
    const auto forget = qScopeGuard([&service = service_] { service.OnDisconnected(); });
    while (true) {
      const auto [error, size] =
          co_await client.async_read_some(Asio::buffer(buffer_), Asio::as_tuple(Asio::use_awaitable));
      if (error) co_return;
      service_.OnReceived(QString::fromLatin1(buffer_.data(), static_cast<qsizetype>(size)));
    }
  }

  TcpListenerService& service_;
  std::array<char, 1024> buffer_{};
  // Declared last, so it is destroyed first, and the thread is joined while the buffer still
  // exists.
  ListenerThread thread_;
};

TcpListenerService::TcpListenerService(std::function<void()> stop) : stop_(std::move(stop)) {}

TcpListenerService::~TcpListenerService() {
  Dispose();
}

void TcpListenerService::StartListening(int listeningPort) {
  listeningPort_ = listeningPort;
  serverId_ = Context().ServerId.toString(QUuid::WithoutBraces);
  try {
    listener_ = std::make_unique<Listener>(*this);
    LogInfo("TCP Server: " + serverId_ + " Started Listening On Port: " + QString::number(listeningPort_));
  } catch (const std::exception& error) {
    Fail(MessageOf(error));
  }
}

void TcpListenerService::UpdateStatus(RendererStatus newStatus) {
  const std::scoped_lock lock(ServerLock());
  status_ = newStatus;
  const QString name = NameOf(newStatus);
  Send(name);
  if (name.startsWith("BUSY")) {
    jobBegan_ = Stopwatch::now();
    jobEnded_.reset();
  } else if (name.startsWith("READY")) {
    // Only the first READY after a BUSY stops the clock. With BUSY at 0 ms and READY at 1500 and
    // 4000, both report 1500. An error status leaves the times alone.
    if (!jobEnded_) jobEnded_ = Stopwatch::now();
    Send("DURATION: " + QString::number((*jobEnded_ - jobBegan_) / std::chrono::milliseconds(1)));
  }
}

void TcpListenerService::SendMessage(const QString& message) {
  const std::scoped_lock lock(ServerLock());
  Send(message);
}

void TcpListenerService::Dispose() {
  // Joins the listener thread, so call it neither from there nor with the lock held: the thread
  // may be waiting for that lock. A second call does nothing.
  listener_.reset();
}

void TcpListenerService::Fail(const QString& error) {
  LogError("SocketException " + error);
  // Posted, not called: `stop_` may destroy the service, and the listener thread would then have
  // to join itself.
  PostToMainThread(this, stop_);
}

void TcpListenerService::OnConnected(int socket) {
  const std::scoped_lock lock(ServerLock());
  connectedSocket_ = socket;
  // A standing error is told to the next client unasked and then replaced, so later clients do not
  // hear it again. Any other status waits for a query.
  if (!NameOf(status_).startsWith("ERROR")) return;
  SendIdentifiedStatus();
  status_ = RendererStatus::READY_INITIALIZED;
}

void TcpListenerService::OnReceived(const QString& text) {
  LogInfo("TCP client message received: " + text);
  if (!text.contains("status", Qt::CaseInsensitive)) return;
  const std::scoped_lock lock(ServerLock());
  SendIdentifiedStatus();
}

void TcpListenerService::OnDisconnected() {
  const std::scoped_lock lock(ServerLock());
  connectedSocket_.reset();
}

void TcpListenerService::Send(const QString& line) {
  if (!connectedSocket_) return;
  // Asio's socket object belongs to the listener thread, so both threads write through its descriptor.
  const QByteArray bytes = line.toLatin1() + '\n';
  // Without the flags, a full buffer would block with the lock held, and a client that has gone
  // would raise SIGPIPE.
  const ssize_t sent = ::send(*connectedSocket_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  // A partial write counts as a failure too, since the next line would be joined to the broken
  // one.
  if (sent == bytes.size()) return LogInfo("Server sent message: " + line);

  LogError("Socket exception: " + (sent < 0 && errno != EAGAIN ? qt_error_string(errno) : "The client is not reading"));
  ::shutdown(*connectedSocket_, SHUT_RDWR);  // Ends the listener thread's read, which makes way for the next client.
  connectedSocket_.reset();
}

// Puts the server's id before the status, unlike the bare name that `UpdateStatus` sends.
void TcpListenerService::SendIdentifiedStatus() {
  Send(serverId_ + "," + NameOf(status_));
}

}  // namespace Kivos::Server
