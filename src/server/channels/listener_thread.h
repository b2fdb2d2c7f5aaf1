#pragma once

#include <thread>
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "platform/error.h"
#include "platform/log.h"

namespace Kivos::Server {

namespace Asio = boost::asio;
using Tcp = Asio::ip::tcp;

/// A thread that runs a channel's socket coroutines. Destroying it closes their sockets.
class ListenerThread {
 public:
  ListenerThread() = default;
  ~ListenerThread() {
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

  /// Port 0 takes any free one. Throws if the port is taken.
  Tcp::acceptor Listen(const Asio::ip::address& address, int port) {
    if (!std::in_range<Asio::ip::port_type>(port)) throw Error(QString("%1 is not a port").arg(port));
    return {io_, Tcp::endpoint(address, static_cast<Asio::ip::port_type>(port))};
  }

  void Spawn(Asio::awaitable<void> work) {
    Asio::co_spawn(io_, std::move(work), [](const std::exception_ptr& error) {
      if (error) LogUnhandled(error);
    });
  }

  /// Call it once, after the first `Spawn`.
  void Start() {
    thread_ = std::thread([this] { io_.run(); });
  }

 private:
  Asio::io_context io_{1};
  std::thread thread_;
};

}  // namespace Kivos::Server
