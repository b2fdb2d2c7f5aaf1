#pragma once

#include <QImage>

#include "platform/http/http_client.h"

namespace Kivos::Platform {

/// How a web request ended.
struct WebResult {
  QString Error;    ///< Empty on a 2xx; else why, for a network failure, an error status and a redirect that came back.
  int Status = 0;   ///< 0 when no response arrived.
  QByteArray Data;  ///< The body of a successful response.
  QImage Image;     ///< Only from `GetImage`.

  bool Succeeded() const { return Error.isEmpty(); }
};

/// A web request as something to wait for. It never fails: the outcome is in the result.
using WebRequestAwaiter = Task<WebResult>;

/// A response arrived, but with an error status or with a body that is of no use.
class HttpAnswerError : public Error {
 public:
  using Error::Error;
};

/// Downloads from `http` and `https` addresses, over connections that all web requests share.
namespace WebRequest {

/// Throws the failure of `result`, its reason after `context`: `HttpError` when no response arrived, else
/// `HttpAnswerError`.
[[noreturn]] void ThrowFailure(const WebResult& result, const QString& context = {});

WebRequestAwaiter Get(QString url, HttpHeaders headers = {});

/// Also decodes the body, off the main thread. A body that is no image is an error.
WebRequestAwaiter GetImage(QString url);

/// True when the address answers with a status below 400. The body is left unread.
Task<bool> Probe(QString url);

}  // namespace WebRequest
}  // namespace Kivos::Platform
