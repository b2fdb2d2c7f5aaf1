#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/task.h"

class QNetworkAccessManager;

namespace Kivos::Platform {

using HttpHeaders = std::vector<std::pair<QString, QString>>;

struct HttpRequest {
  QByteArray Method = "GET";
  QUrl Url;             ///< Resolved against the client's base address.
  HttpHeaders Headers;  ///< A later header replaces an earlier one of the same name.
  std::optional<QByteArray> Body;
  bool HeadersOnly = false;  ///< Finish as soon as the status is known and leave the body unread.
  /// Nobody waits for it. Qt opens six connections to a host, so such requests get their own six:
  /// however many of them hang, they hold up no other.
  bool Background = false;
};

struct HttpResponse {
  int Status = 0;
  QString Reason;
  /// The values of a repeated header are joined by ", ". Qt joins them before we see them, so they
  /// cannot be told apart from a single value that holds ", " itself, as a date does.
  HttpHeaders Headers;
  QByteArray Body;
};

/// No whole response arrived: the request was refused before sending, or name resolution, the
/// connection or TLS failed, or the body was cut short. An error status is not such a failure.
class HttpError : public Error {
 public:
  using Error::Error;
};

class HttpTimeoutError : public HttpError {
 public:
  using HttpError::HttpError;
};

/// The request was not sent, as it was not safe to send: nothing reached the other end.
class HttpRefusedError : public HttpError {
 public:
  using HttpError::HttpError;
};

/// Sends requests over connections that it keeps and reuses. It belongs to the main thread.
///
/// Certificates are verified. A request with a body or a header of its own may hold a credential,
/// so it goes only to `https` or to loopback and follows no redirect to another origin. Such a
/// request, and one with a header that HTTP does not allow, fails with `HttpRefusedError` unsent.
///
/// No change is sent twice, whatever happens to its connection: one that loses it fails. A read (GET
/// or HEAD) whose connection closed before any byte of its answer, as a kept connection that the
/// other end closed meanwhile does, is sent once more, on a fresh connection.
///
/// Redirects are followed up to ten times, each as a request of its own that is sent once. A read
/// follows each, 303 as a GET; a change follows only 307 and 308, which keep its method and body.
/// A change's 301, 302 and 303 are its answer: the answer to a GET in its place would not be the
/// change's. None leads from `https` to `http`. The response is that of the last request.
class HttpClient : public QObject {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{100'000};
  static constexpr std::chrono::milliseconds kNoTimeout{0};

  explicit HttpClient(QUrl baseAddress = {});
  ~HttpClient() override;

  const QUrl& BaseAddress() const { return baseAddress_; }
  void SetBaseAddress(QUrl address) { baseAddress_ = std::move(address); }

  /// Covers the whole exchange, its redirects and the reading of the body included. With `kNoTimeout` an exchange may
  /// take as long as it likes, but fails when nothing moves for `StallLimit()`.
  std::chrono::milliseconds Timeout() const { return timeout_; }
  void SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
  /// `kDefaultTimeout` unless set.
  std::chrono::milliseconds StallLimit() const { return stallLimit_; }
  void SetStallLimit(std::chrono::milliseconds limit) { stallLimit_ = limit; }

  /// Fails with `HttpError`; never throws at the call.
  Task<HttpResponse> SendAsync(const HttpRequest& request);
  /// Returns when the response is there. On the main thread, timers and sockets go on being served.
  HttpResponse Send(const HttpRequest& request);

 private:
  /// The one for foreground or background requests, made when first asked for.
  QNetworkAccessManager& Network(bool background);

  QUrl baseAddress_;
  std::atomic<std::chrono::milliseconds> timeout_ = kDefaultTimeout;
  std::atomic<std::chrono::milliseconds> stallLimit_ = kDefaultTimeout;
  QPointer<QNetworkAccessManager> foreground_;
  QPointer<QNetworkAccessManager> background_;
};

}  // namespace Kivos::Platform
