#include "platform/http/http_client.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <future>

#include "platform/hand_off.h"

namespace Kivos::Platform {
namespace {

constexpr const char* kCutOnPurpose = "kivosCutOnPurpose";

/// A body that cannot be rewound. Qt silently repeats a request whose connection drops before the
/// answer, which would buy or deposit twice; it cannot repeat one that has used up such a body.
/// So every request has one, a GET an empty one: nothing is ever sent twice.
class OneWayBody : public QIODevice {
 public:
  explicit OneWayBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly); }

  bool isSequential() const override { return true; }
  bool reset() override { return false; }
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

bool IsLoopback(const QUrl& url) {
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QNetworkRequest Prepare(const QUrl& url, const HttpRequest& request) {
  if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "https" && url.scheme() != "http")) {
    throw HttpError(QString("\"%1\" is not an HTTP address.").arg(url.toDisplayString(QUrl::RemoveQuery)));
  }
  const bool confidential = request.Body || !request.Headers.empty();
  if (confidential && url.scheme() != "https" && !IsLoopback(url)) {
    throw HttpError(QString("Refusing to send credentials to %1 without HTTPS.").arg(url.host()));
  }

  QNetworkRequest prepared(url);
  prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, confidential
                                                                      ? QNetworkRequest::SameOriginRedirectPolicy
                                                                      : QNetworkRequest::NoLessSafeRedirectPolicy);
  prepared.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  static const QRegularExpression kToken(R"(\A[-!#$%&'*+.^_`|~0-9A-Za-z]+\z)");
  static const QRegularExpression kControl(R"([\x00-\x08\x0A-\x1F\x7F])");
  for (const auto& [name, value] : request.Headers) {
    if (!kToken.match(name).hasMatch()) throw HttpError("A header's name holds a character that HTTP does not allow.");
    if (value.contains(kControl)) {
      throw HttpError(QString("The header %1 holds a line break or another control character.").arg(name));
    }
    // To Qt a null value means "remove the header".
    prepared.setRawHeader(name.toUtf8(), value.isEmpty() ? QByteArray("") : value.toUtf8());
  }
  // Qt would copy a body of unknown length into a buffer that it can rewind.
  prepared.setHeader(QNetworkRequest::ContentLengthHeader, request.Body ? request.Body->size() : 0);
  prepared.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
  return prepared;
}

int StatusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// The response of a finished reply, or an `HttpError`.
HttpResponse Collect(QNetworkReply& reply) {
  reply.deleteLater();
  const QNetworkReply::NetworkError error = reply.error();
  const bool cutOnPurpose = reply.property(kCutOnPurpose).toBool();
  if (error == QNetworkReply::OperationCanceledError && !cutOnPurpose) {
    throw HttpTimeoutError(QString("The request to %1 timed out.").arg(reply.url().host()));
  }
  if (error == QNetworkReply::ContentReSendError) throw HttpError("Connection closed");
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

}  // namespace

/// Hands a finished reply's response to the task of its request. Qt may drop a connection on its network thread, so
/// the connection is by name and holds nothing of ours; the completion goes with the reply, on the reply's thread.
class ReplyOutcome : public QObject {
  Q_OBJECT

 public:
  explicit ReplyOutcome(QNetworkReply* reply) : QObject(reply), reply_(reply) {
    connect(reply, SIGNAL(finished()), this, SLOT(Deliver()));
  }

  Task<HttpResponse> GetTask() const { return done_.GetTask(); }

 private slots:
  void Deliver() {
    std::optional<HttpResponse> response;
    try {
      response = Collect(*reply_);
    } catch (const HttpError&) {
      done_.Reject(std::current_exception());
    }
    if (response) done_.Resolve(std::move(*response));
  }

 private:
  QNetworkReply* reply_;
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

QNetworkReply* HttpClient::Start(const HttpRequest& request) {
  QNetworkRequest prepared = Prepare(baseAddress_.resolved(request.Url), request);
  if (Timeout() <= kNoTimeout) prepared.setTransferTimeout(StallLimit().count());
  // The application owns the manager: a client in a static variable outlives the event loop.
  QPointer<QNetworkAccessManager>& network = request.Background ? background_ : foreground_;
  if (!network) network = new QNetworkAccessManager(QCoreApplication::instance());

  auto* body = new OneWayBody(request.Body.value_or(QByteArray()));
  QNetworkReply* reply = network->sendCustomRequest(prepared, request.Method, body);
  body->setParent(reply);

  if (Timeout() > kNoTimeout) QTimer::singleShot(Timeout(), reply, &QNetworkReply::abort);
  if (request.HeadersOnly) {
    const auto cut = [reply] {
      if (StatusOf(*reply) / 100 == 3) return;
      reply->setProperty(kCutOnPurpose, true);
      reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, cut, Qt::QueuedConnection);
  }
  return reply;
}

Task<HttpResponse> HttpClient::SendAsync(const HttpRequest& request) {
  try {
    return (new ReplyOutcome(Start(request)))->GetTask();
  } catch (const HttpError&) {
    Completion<HttpResponse> refused;
    refused.Reject(std::current_exception());
    return refused.GetTask();
  }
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
  QNetworkReply* reply = Start(request);
  QEventLoop loop;
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  return Collect(*reply);
}

}  // namespace Kivos::Platform

#include "http_client.moc"
