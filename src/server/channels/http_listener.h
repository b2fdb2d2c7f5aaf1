#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace Kivos::Server {

/// Takes HTTP requests for "localhost" and "127.0.0.1" on a thread of its own, and answers each with no body. A request
/// that a web page sends from anywhere but this machine's loopback is refused with 403.
class HttpListener {
 public:
  /// A larger body is answered with 413.
  static constexpr int kMaxBodyBytes = 1024 * 1024;

  struct Request {
    QString Method;
    /// Decoded, and without the query.
    QString Path;
    QString Body;
  };

  /// Called on the listener's thread. Returns "" for status 200, or else the reason phrase for status 400.
  using Handler = std::function<QString(const Request&)>;

  /// Port 0 takes any free one. Throws if the port is taken.
  HttpListener(int port, Handler handler);
  ~HttpListener();

  int Port() const { return port_; }

 private:
  struct Threaded;

  int port_;
  std::unique_ptr<Threaded> threaded_;
};

}  // namespace Kivos::Server
