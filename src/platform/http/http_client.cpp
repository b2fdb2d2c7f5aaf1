#include "platform/http/http_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <future>
#include <set>

#include "platform/hand_off.h"

namespace Kivos::Platform {
namespace {

constexpr const char* kCutOnPurpose = "kivosCutOnPurpose";

int StatusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsRead(const QByteArray& method) {
  return method == "GET" || method == "HEAD";
}

/// A body that cannot be rewound. Qt silently repeats a request whose connection drops before the
/// answer, which would buy or deposit twice; it cannot repeat one that has used up such a body.
/// So every request has one, a GET an empty one: Qt sends nothing twice. A read is repeated by its exchange.
class OneWayBody : public QIODevice {
 public:
  explicit OneWayBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly); }

  bool isSequential() const override { return true; }
  /// Once the whole of a 307 or 308 has come, Qt asks for a rewind to follow it, even where it is told to follow no
  /// redirect, as here, and fails the reply if it gets none. It sends nothing again then: the body's reply is over.
  bool reset() override {
    const auto* reply = qobject_cast<const QNetworkReply*>(parent());
    const int status = reply ? StatusOf(*reply) : 0;
    return status == 307 || status == 308;
  }
  qint64 bytesAvailable() const override { return bytes_.size() + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    if (bytes_.isEmpty()) return -1;
    const qint64 size = std::min(maxSize, bytes_.size());
    std::copy_n(bytes_.constData(), size, data);
    bytes_.remove(0, size);
    return size;
  }
  qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

 private:
  QByteArray bytes_;
};

/// Whether the connection of a finished reply closed before any byte of its answer, as a kept connection that the
/// other end has closed meanwhile does. Qt then wants to send the request again, which a one-way body refuses.
bool ClosedBeforeTheAnswer(const QNetworkReply& reply) {
  const QNetworkReply::NetworkError error = reply.error();
  return StatusOf(reply) == 0 &&
         (error == QNetworkReply::ContentReSendError || error == QNetworkReply::RemoteHostClosedError);
}

bool IsLoopback(const QUrl& url) {
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

/// A body or a header of its own may hold a credential.
bool IsConfidential(const HttpRequest& request) {
  return request.Body || !request.Headers.empty();
}

/// `request.Url` is absolute.
QNetworkRequest Prepare(const HttpRequest& request) {
  const QUrl& url = request.Url;
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http")) {
    throw HttpRefusedError(QString("\"%1\" is not an HTTP address.").arg(url.toDisplayString(QUrl::RemoveQuery)));
  }
  if (IsConfidential(request) && url.scheme() != "https" && !IsLoopback(url)) {
    throw HttpRefusedError(QString("Refusing to send credentials to %1 without HTTPS.").arg(url.host()));
  }

  QNetworkRequest prepared(url);
  // Qt would follow with the body it was given, which is used up, or with none that it could send again.
  prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  static const QRegularExpression kToken(R"(\A[-!#$%&'*+.^_`|~0-9A-Za-z]+\z)");
  static const QRegularExpression kControl(R"([\x00-\x08\x0A-\x1F\x7F])");
  for (const auto& [name, value] : request.Headers) {
    if (!kToken.match(name).hasMatch()) {
      throw HttpRefusedError("A header's name holds a character that HTTP does not allow.");
    }
    if (value.contains(kControl)) {
      throw HttpRefusedError(QString("The header %1 holds a line break or another control character.").arg(name));
    }
    // To Qt a null value means "remove the header".
    prepared.setRawHeader(name.toUtf8(), value.isEmpty() ? QByteArray("") : value.toUtf8());
  }
  // Qt would copy a body of unknown length into a buffer that it can rewind.
  prepared.setHeader(QNetworkRequest::ContentLengthHeader, request.Body ? request.Body->size() : 0);
  prepared.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  return prepared;
}

/// The response of a finished reply, or an `HttpError`.
HttpResponse Collect(QNetworkReply& reply) {
  reply.deleteLater();
  const QNetworkReply::NetworkError error = reply.error();
  const bool cutOnPurpose = reply.property(kCutOnPurpose).toBool();
  if (error == QNetworkReply::OperationCanceledError && !cutOnPurpose) {
    throw HttpTimeoutError(QString("The request to %1 timed out.").arg(reply.url().host()));
  }
  // Qt asks for the body again to repeat a request whose connection closed before the answer, which is just what a
  // one-way body is there to refuse. Whether Qt sees the close before or after the first bytes of a cut answer is a
  // race, so both read alike.
  if (error == QNetworkReply::ContentReSendError || error == QNetworkReply::RemoteHostClosedError) {
    throw HttpError(QString("The connection to %1 closed before the whole answer, and the request was not sent again.")
                        .arg(reply.url().host()));
  }
  // Qt reports an error status as an error too, in the ranges from the content errors upwards.
  const bool broken = error != QNetworkReply::NoError &&
                      (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
  if (StatusOf(reply) == 0 || (broken && !cutOnPurpose)) throw HttpError(reply.errorString());

  HttpResponse response{.Status = StatusOf(reply),
                        .Reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                        .Body = reply.isOpen() ? reply.readAll() : QByteArray()};
  for (const auto& [name, value] : reply.rawHeaderPairs()) {
    // Qt joins repeated headers with ", ", but cookies with a line feed.
    response.Headers.emplace_back(QString(name), QString(value).replace('\n', ", "));
  }
  return response;
}

/// Where a response sends `request` on, resolved against its address; nothing when it is the answer. A redirect
/// without a location is an answer too, and so is one that a change would follow with another method or no body.
std::optional<QUrl> RedirectOf(const HttpResponse& response, const HttpRequest& request) {
  const std::set<int> followed = IsRead(request.Method) ? std::set{301, 302, 303, 307, 308} : std::set{307, 308};
  if (!followed.contains(response.Status)) return std::nullopt;
  const auto location = std::ranges::find_if(
      response.Headers, [](const auto& header) { return header.first.compare("Location", Qt::CaseInsensitive) == 0; });
  if (location == response.Headers.end() || location->second.isEmpty()) return std::nullopt;
  return request.Url.resolved(QUrl(location->second));
}

QString OriginOf(const QUrl& url) {
  return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

bool SameOrigin(const QUrl& one, const QUrl& other) {
  const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
  return one.scheme() == other.scheme() && one.host() == other.host() && port(one) == port(other);
}

/// The request that follows a redirect to `to`, with its method and body: a read follows each with its own method, and
/// a change only those that keep it. Throws `HttpError` for a redirect that a confidential request may not follow, and
/// for any that leaves HTTPS.
HttpRequest Follow(HttpRequest request, const QUrl& to, bool confidential) {
  if (confidential && !SameOrigin(request.Url, to)) {
    throw HttpError(QString("Refusing to follow a redirect with credentials from %1 to %2.")
                        .arg(OriginOf(request.Url), OriginOf(to)));
  }
  if (request.Url.scheme() == "https" && to.scheme() != "https") {
    throw HttpError(
        QString("Refusing to follow a redirect from HTTPS to %1.").arg(to.toDisplayString(QUrl::RemoveQuery)));
  }
  request.Url = to;
  return request;
}

}  // namespace

/// One request on its way through the redirects that it meets. Each hop is a single attempt with a one-way body of
/// its own, so that no hop is sent twice, and one time limit covers them all.
///
/// Qt may drop a connection on its network thread, so the connections to a reply are by name and hold nothing of
/// ours; the exchange is a child of its current hop's reply, and goes with it on the reply's thread.
class Exchange : public QObject {
  Q_OBJECT

 public:
  /// Never throws: a refused request fails the task.
  static Task<HttpResponse> Begin(QNetworkAccessManager& network, HttpRequest request,
                                  std::chrono::milliseconds timeout, std::chrono::milliseconds stallLimit) {
    auto* exchange = new Exchange(network, std::move(request), timeout, stallLimit);
    Task<HttpResponse> task = exchange->done_.GetTask();
    exchange->Run([exchange] { exchange->Hop(); });
    return task;
  }

 private slots:
  void Arrive() {
    Run([this] {
      if (IsRead(request_.Method) && !repeated_ && ClosedBeforeTheAnswer(*reply_)) {
        // A read may go again, once, on another connection: it changes nothing.
        repeated_ = true;
        std::exchange(reply_, nullptr)->deleteLater();  // Later: the exchange is its child until the next hop.
        Hop();
        return;
      }
      HttpResponse response = Collect(*reply_);
      const std::optional<QUrl> next = RedirectOf(response, request_);
      if (!next) {
        done_.Resolve(std::move(response));
        deleteLater();
        return;
      }
      if (++redirects_ > kRedirectLimit) {
        throw HttpError(QString("The request to %1 was redirected more than %2 times.")
                            .arg(request_.Url.host())
                            .arg(kRedirectLimit));
      }
      request_ = Follow(std::move(request_), *next, confidential_);
      Hop();
    });
  }

 private:
  static constexpr int kRedirectLimit = 10;

  Exchange(QNetworkAccessManager& network, HttpRequest request, std::chrono::milliseconds timeout,
           std::chrono::milliseconds stallLimit)
      : network_(&network),
        request_(std::move(request)),
        confidential_(IsConfidential(request_)),
        stallLimit_(stallLimit),
        deadline_(timeout > HttpClient::kNoTimeout ? QDeadlineTimer(timeout)
                                                   : QDeadlineTimer(QDeadlineTimer::Forever)) {}

  /// Runs `step`, and ends the exchange with the `HttpError` that it throws.
  template <class Step>
  void Run(Step step) {
    try {
      step();
    } catch (const HttpError&) {
      done_.Reject(std::current_exception());
      deleteLater();
    }
  }

  /// Sends `request_` once. A hop after the first is no request that was refused before sending: the first one was
  /// sent, and its outcome is unknown.
  void Hop() {
    QNetworkRequest prepared;
    try {
      prepared = Prepare(request_);
    } catch (const HttpRefusedError& refusal) {
      if (redirects_ == 0) throw;
      throw HttpError(MessageOf(refusal));
    }
    if (deadline_.hasExpired())
      throw HttpTimeoutError(QString("The request to %1 timed out.").arg(request_.Url.host()));
    if (deadline_.isForever()) prepared.setTransferTimeout(stallLimit_.count());

    auto* body = new OneWayBody(request_.Body.value_or(QByteArray()));
    reply_ = network_->sendCustomRequest(prepared, request_.Method, body);
    body->setParent(reply_);
    setParent(reply_);
    connect(reply_, SIGNAL(finished()), this, SLOT(Arrive()));

    if (!deadline_.isForever()) {
      QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(deadline_.remainingTimeAsDuration()), reply_,
                         &QNetworkReply::abort);
    }
    if (request_.HeadersOnly) {
      // A redirect's body is read, so that its connection can serve the next hop.
      const auto cut = [reply = reply_] {
        if (StatusOf(*reply) / 100 == 3) return;
        reply->setProperty(kCutOnPurpose, true);
        reply->abort();
      };
      connect(reply_, &QNetworkReply::metaDataChanged, reply_, cut, Qt::QueuedConnection);
    }
  }

  QNetworkAccessManager* network_;  ///< Outlives the exchange, which is a child of one of its replies.
  HttpRequest request_;             ///< Of the current hop; its address is absolute.
  const bool confidential_;         ///< Of the first hop, which decides for them all.
  const std::chrono::milliseconds stallLimit_;
  const QDeadlineTimer deadline_;
  int redirects_ = 0;
  bool repeated_ = false;  ///< Whether a read was sent once more after its connection closed.
  QNetworkReply* reply_ = nullptr;
  Completion<HttpResponse> done_;
};

HttpClient::HttpClient(QUrl baseAddress) : baseAddress_(std::move(baseAddress)) {
  if (const QCoreApplication* application = QCoreApplication::instance()) moveToThread(application->thread());
}

HttpClient::~HttpClient() {
  // Later, because the client may be going from inside the completion of one of its own requests.
  if (foreground_) foreground_->deleteLater();
  if (background_) background_->deleteLater();
}

QNetworkAccessManager& HttpClient::Network(bool background) {
  // The application owns the manager: a client in a static variable outlives the event loop.
  QPointer<QNetworkAccessManager>& network = background ? background_ : foreground_;
  if (!network) network = new QNetworkAccessManager(QCoreApplication::instance());
  return *network;
}

Task<HttpResponse> HttpClient::SendAsync(const HttpRequest& request) {
  HttpRequest absolute = request;
  absolute.Url = baseAddress_.resolved(request.Url);
  return Exchange::Begin(Network(request.Background), std::move(absolute), Timeout(), StallLimit());
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
  if (QThread::currentThread() != thread()) {
    std::packaged_task<HttpResponse()> send([&] { return Send(request); });
    Detail::SendHandOff(&send, [&] {
      QMetaObject::invokeMethod(
          this,
          [&] {
            Detail::ReceiveHandOff(&send);
            send();
          },
          Qt::BlockingQueuedConnection);
    });
    return send.get_future().get();
  }
  const Task<HttpResponse> exchange = SendAsync(request);
  if (!exchange.IsDone()) {
    QEventLoop loop;
    exchange.OnDone([loop = QPointer(&loop)] {
      if (loop) loop->quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  return exchange.Result();
}

}  // namespace Kivos::Platform

#include "http_client.moc"
