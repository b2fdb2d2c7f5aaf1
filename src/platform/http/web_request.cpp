#include "platform/http/web_request.h"

#include "platform/thread_pool.h"

namespace Kivos::Platform::WebRequest {
namespace {

WebRequestAwaiter Fetch(HttpRequest request) {
  static HttpClient client;
  client.SetTimeout(HttpClient::kNoTimeout);  // A large download over a slow line is no failure.
  try {
    HttpResponse response = co_await client.SendAsync(request);
    // A redirect that comes back was not followed: its body is no download. A probe asks only for an answer.
    const bool answered = response.Status < 400 && (request.HeadersOnly || response.Status / 100 == 2);
    if (answered) co_return {.Status = response.Status, .Data = std::move(response.Body)};
    co_return {.Error = QString("HTTP/1.1 %1 %2").arg(response.Status).arg(response.Reason).trimmed(),
               .Status = response.Status};
  } catch (const HttpError& error) {
    co_return {.Error = MessageOf(error)};
  }
}

}  // namespace

void ThrowFailure(const WebResult& result, const QString& context) {
  if (result.Status == 0) throw HttpError(context + result.Error);
  throw HttpAnswerError(context + result.Error);
}

WebRequestAwaiter Get(QString url, HttpHeaders headers) {
  return Fetch({.Url = QUrl(url), .Headers = std::move(headers)});
}

WebRequestAwaiter GetImage(QString url) {
  WebResult result = co_await Get(url);
  if (!result.Succeeded()) co_return result;
  result.Image = co_await OnPool([bytes = result.Data] { return QImage::fromData(bytes); });
  if (result.Image.isNull()) result.Error = "The downloaded data is not an image.";
  co_return result;
}

Task<bool> Probe(QString url) {
  const WebResult result = co_await Fetch({.Url = QUrl(url), .HeadersOnly = true});
  co_return result.Succeeded();
}

}  // namespace Kivos::Platform::WebRequest
