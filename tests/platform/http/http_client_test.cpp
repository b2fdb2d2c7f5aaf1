#include "platform/http/http_client.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <thread>

#include "platform/files.h"
#include "platform/http/web_request.h"
#include "support/errors.h"
#include "support/https_folder.h"
#include "support/test_sandbox.h"

namespace Kivos::Platform {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::StartsWith;

class Http : public SandboxTest {
 protected:
  std::string Failure(const HttpRequest& request) { return ErrorOf(client.SendAsync(request)).toStdString(); }

  /// Has `server` listen on loopback with a new self-signed certificate for "localhost", and gives the certificate.
  QSslCertificate ListenWithTls(QSslServer& server) {
    const LocalhostCertificate made = MakeLocalhostCertificate(TempPath("."));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(made.Certificate);
    tls.setPrivateKey(made.Key);
    server.setSslConfiguration(tls);
    if (!server.listen(QHostAddress::LocalHost)) throw Error("No port for TLS");
    return made.Certificate;
  }

  HttpClient client{QUrl(Cloud.Url())};
  const HttpRequest post{.Method = "POST", .Url = QUrl("/thing"), .Body = "{}"};
};

TEST_F(Http, AnErrorStatusIsAResponseAndTheConnectionIsReused) {
  for (const int status : {200, 400, 401, 404, 500}) {
    Cloud.Answer("/thing", status, "why");
    const HttpResponse response = Await(client.SendAsync(post));
    EXPECT_EQ(response.Status, status);
    EXPECT_EQ(response.Body, "why");
  }
  EXPECT_EQ(client.Send(post).Status, 500);
  for (const auto& request : Cloud.Requests()) EXPECT_EQ(request.Connection, 1);
}

constexpr auto kNotAgain =
    "HttpError: The connection to 127.0.0.1 closed before the whole answer, and the request was not sent again.";

// Qt's network thread may let go of a reply's connection last, so nothing of a request's task may live in it. Under
// the thread sanitizer, sixty rounds catch a task that does every time. On a busy machine Qt now and then closes a
// new connection before its request goes out, and sends it again on another: a read may go, and each is answered.
TEST_F(Http, ManyRequestsAtOnceEachEndOnce) {
  Cloud.Answer("/thing", 200, "ok");
  std::size_t answered = 0;
  for (int round = 0; round < 60; ++round) {
    HttpClient fresh(QUrl(Cloud.Url()));
    std::vector<Task<HttpResponse>> replies;
    for (int i = 0; i < 50; ++i) replies.push_back(fresh.SendAsync({.Url = QUrl("/thing")}));
    for (const Task<HttpResponse>& reply : replies) {
      const QString error = ErrorOf(reply);
      EXPECT_EQ(error, "");
      if (error.isEmpty() && reply.Result().Body == "ok") ++answered;
    }
  }
  EXPECT_EQ(answered, 3000U);
  EXPECT_EQ(Cloud.Requests("/thing").size(), 3000U);
}

// Before the answer, Qt wants to send the request again: a change is refused, and a read goes once more, on a fresh
// connection. A cut answer reads alike, because Qt may see its close before its first bytes, the more so on a busy
// machine. Redirected, the request reaches "/thing" on the hop, with its own method and body.
TEST_F(Http, ABrokenExchangeSendsNoChangeAgainAndAReadOnceMore) {
  Cloud.Break("/hop", {.Answer = {307, {}, {{"Location", "/thing"}}}});
  Cloud.Answer("/thing", 200, "ok");
  for (const bool redirected : {false, true}) {
    const HttpRequest get{.Url = QUrl(redirected ? "/hop" : "/thing")};
    const HttpRequest head{.Method = "HEAD", .Url = get.Url};
    const HttpRequest posted{.Method = "POST", .Url = get.Url, .Body = "{}"};
    for (const bool reused : {true, false}) {
      for (const HttpRequest& request : {posted, get, head}) {
        for (const Fault::Kind kind : {Fault::Kind::Drop, Fault::Kind::DropAnswer, Fault::Kind::CutAnswer}) {
          SCOPED_TRACE(testing::Message() << request.Method.constData() << " " << static_cast<int>(kind) << " reused "
                                          << reused << " redirected " << redirected);
          HttpClient fresh(QUrl(Cloud.Url()));
          // Qt is keenest to repeat on a connection it reuses.
          if (reused) Await(client.SendAsync({.Url = QUrl("/")}));
          const std::size_t before = Cloud.Requests("/thing").size();
          Cloud.Break("/thing", {.What = kind, .Times = 1});
          const Task<HttpResponse> reply = (reused ? client : fresh).SendAsync(request);
          const QString error = ErrorOf(reply);
          const std::size_t sent = Cloud.Requests("/thing").size() - before;
          if (request.Method == "POST") {
            EXPECT_EQ(error.toStdString(), kNotAgain);
            EXPECT_EQ(sent, 1U);
          } else if (kind != Fault::Kind::CutAnswer) {
            // Nothing of the answer came: the read goes once more, and is answered.
            EXPECT_EQ(error, "");
            EXPECT_EQ(reply.Result().Status, 200);
            EXPECT_EQ(sent, 2U);
          } else if (error.isEmpty()) {
            EXPECT_EQ(sent, 2U) << "the close came before the first bytes";
          } else {
            EXPECT_EQ(error.toStdString(), kNotAgain);
            EXPECT_EQ(sent, 1U);
          }
        }
      }
    }
  }
}

// A read follows each redirect with its own method. A change follows only 307 and 308, with its method and body: on
// 301, 302 and 303 a browser would send a GET in its place, whose answer is not the change's, so the 3xx is the answer.
TEST_F(Http, EachRedirectIsFollowedOnceWithTheRequestsOwnMethodOrNotAtAll) {
  struct Case {
    int Status;
    QByteArray Method;
    bool Followed;
  };
  const Case kCases[] = {
      {301, "GET", true},   {302, "GET", true},     {303, "GET", true},    {307, "GET", true},   {308, "GET", true},
      {303, "HEAD", true},  {307, "POST", true},    {308, "PUT", true},    {301, "POST", false}, {302, "POST", false},
      {303, "POST", false}, {303, "DELETE", false}, {301, "PATCH", false}, {302, "PUT", false},
  };
  Cloud.Answer("/new", 200, "here");
  std::size_t followed = 0;
  for (const auto& [status, method, follows] : kCases) {
    for (const bool blocking : {false, true}) {
      SCOPED_TRACE(testing::Message() << status << " " << method.constData() << (blocking ? " blocking" : ""));
      Cloud.Break("/old", {.Answer = {status, "gone", {{"Location", "new?from=old"}}}});
      const HttpRequest request{
          .Method = method,
          .Url = QUrl("/old"),
          .Headers = {{"x-api-key", "key"}, {"Content-Type", "text/plain"}},
          .Body = method == "GET" || method == "HEAD" ? std::nullopt : std::optional<QByteArray>("body")};
      const std::size_t hops = Cloud.Requests("/new").size();
      const HttpResponse response = blocking ? client.Send(request) : Await(client.SendAsync(request));
      if (!follows) {
        EXPECT_EQ(response.Status, status);
        EXPECT_EQ(response.Body, "gone");
        EXPECT_EQ(Cloud.Requests("/new").size(), hops);
        continue;
      }
      ++followed;
      EXPECT_EQ(response.Status, 200);
      if (method != "HEAD") EXPECT_EQ(response.Body, "here");
      const auto hop = Cloud.Requests("/new").back();
      EXPECT_EQ(hop.Method, QString(method));
      EXPECT_EQ(hop.Target, "/new?from=old");
      EXPECT_EQ(hop.Header("x-api-key"), "key");
      EXPECT_EQ(hop.Body, request.Body.value_or(""));
      EXPECT_EQ(hop.Header("content-type"), "text/plain");
    }
  }
  EXPECT_EQ(Cloud.Requests("/old").size(), std::size(kCases) * 2);
  EXPECT_EQ(Cloud.Requests("/new").size(), followed);
}

TEST_F(Http, RedirectsEndAtTheTenthOrWithoutALocation) {
  Cloud.Break("/loop", {.Answer = {302, {}, {{"Location", "/loop"}}}});
  EXPECT_EQ(Failure({.Url = QUrl("/loop")}), "HttpError: The request to 127.0.0.1 was redirected more than 10 times.");
  EXPECT_EQ(Cloud.Requests("/loop").size(), 11U);

  Cloud.Answer("/nowhere", 307, "stay");
  const HttpResponse response = Await(client.SendAsync({.Url = QUrl("/nowhere")}));
  EXPECT_EQ(response.Status, 307);
  EXPECT_EQ(response.Body, "stay");
}

TEST_F(Http, OnlyAPlainRequestFollowsARedirectToAnotherOrigin) {
  const TestSandbox other;
  Cloud.Break("/moved", {.Answer = {307, {}, {{"Location", other.Url() + "/"}}}});
  const std::pair<HttpRequest, const char*> kCases[] = {
      {{.Url = QUrl("/moved"), .Headers = {{"x-api-key", "secret"}}}, "with credentials"},
      {{.Method = "POST", .Url = QUrl("/moved"), .Body = "secret"}, "with credentials"},
      {{.Url = QUrl("/moved")}, nullptr},
  };
  for (const auto& [request, refusal] : kCases) {
    if (refusal) {
      EXPECT_EQ(Failure(request), QString("HttpError: Refusing to follow a redirect %1 from %2 to %3.")
                                      .arg(refusal, Cloud.Url(), other.Url())
                                      .toStdString());
    } else {
      EXPECT_EQ(Await(client.SendAsync(request)).Status, 200);
    }
  }
  ASSERT_EQ(other.Requests().size(), 1U);
  EXPECT_EQ(other.Requests()[0].Method, "GET");
}

// Qt's policy for plain requests allowed nothing less safe, and neither does ours.
TEST_F(Http, NoRedirectLeadsFromHttpsToHttp) {
  QSslServer server;
  const QSslCertificate certificate = ListenWithTls(server);
  const QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = untrusting;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(untrusting); });
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QIODevice::readyRead, [&, socket] {
      socket->readAll();
      socket->write("HTTP/1.1 302 Found\r\nLocation: " + Cloud.Url().toUtf8() + "/plain\r\nContent-Length: 0\r\n\r\n");
    });
  });

  EXPECT_EQ(Failure({.Url = QUrl(QString("https://localhost:%1/").arg(server.serverPort()))}),
            "HttpError: Refusing to follow a redirect from HTTPS to " + Cloud.Url().toStdString() + "/plain.");
  EXPECT_TRUE(Cloud.Requests("/plain").empty());
}

// Over TLS the close comes as the end of the encrypted session; a cut answer, or none, reads as over plain HTTP.
TEST_F(Http, ACutOverTlsReadsAsACutOverPlainHttp) {
  QSslServer server;
  const QSslCertificate certificate = ListenWithTls(server);
  const QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = untrusting;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
  const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(untrusting); });
  QByteArray answer;
  int requests = 0;
  QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [&] {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QIODevice::readyRead, [&, socket] {
      if (!socket->readAll().contains("\r\n\r\n")) return;
      ++requests;
      socket->write(answer);
      socket->disconnectFromHost();
    });
  });

  const QUrl url(QString("https://localhost:%1/thing").arg(server.serverPort()));
  for (const QByteArray& cut : {QByteArray(), QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf")}) {
    SCOPED_TRACE(cut.constData());
    answer = cut;
    requests = 0;
    EXPECT_EQ(Failure({.Method = "POST", .Url = url, .Body = "{}"}),
              "HttpError: The connection to localhost closed before the whole answer, and the request was not sent "
              "again.");
    EXPECT_EQ(requests, 1);
  }
}

TEST_F(Http, AStallEndsInATimeout) {
  Cloud.Stall("/thing");
  client.SetTimeout(50ms);
  EXPECT_EQ(Failure(post), "HttpTimeoutError: The request to 127.0.0.1 timed out.");
  EXPECT_THROW(client.Send(post), HttpTimeoutError);
  Cloud.Break("/hop", {.Answer = {307, {}, {{"Location", "/thing"}}}});
  EXPECT_EQ(Failure({.Url = QUrl("/hop")}), "HttpTimeoutError: The request to 127.0.0.1 timed out.");
}

TEST_F(Http, WithoutATimeoutOnlyAStallEndsAnExchange) {
  client.SetTimeout(HttpClient::kNoTimeout);
  client.SetStallLimit(300ms);

  // Sends a body a byte at a time, so that it takes twice as long as the limit but never stops.
  QTcpServer slow;
  ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
  QTimer trickle;
  QByteArray body = "sixbyt";
  QTcpSocket* socket = nullptr;
  QObject::connect(&slow, &QTcpServer::newConnection, [&] {
    socket = slow.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [&] {
      socket->readAll();
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n");
      trickle.start(100ms);
    });
  });
  QObject::connect(&trickle, &QTimer::timeout, [&] {
    socket->write(body.first(1));
    body.remove(0, 1);
    if (body.isEmpty()) trickle.stop();
  });
  EXPECT_EQ(Await(client.SendAsync({.Url = QUrl(QString("http://127.0.0.1:%1/").arg(slow.serverPort()))})).Body,
            "sixbyt");

  Cloud.Stall("/thing");
  EXPECT_EQ(Failure(post), "HttpTimeoutError: The request to 127.0.0.1 timed out.");
}

TEST_F(Http, UnsafeRequestsAreRefusedBeforeSending) {
  const std::pair<HttpRequest, const char*> kCases[] = {
      {{.Headers = {{"x-api-key", "a\r\nX-Admin: 1"}}}, "holds a line break"},
      {{.Headers = {{"a: b\nc", "d"}}}, "header's name"},
      {{.Url = QUrl("http://kivos.invalid/"), .Headers = {{"Authorization", "secret"}}}, "without HTTPS"},
      {{.Method = "POST", .Url = QUrl("http://kivos.invalid/"), .Body = "secret"}, "without HTTPS"},
      {{.Url = QUrl("file:///etc/hostname")}, "not an HTTP address"},
      {{.Url = QUrl("http://127.0.0.1:1/")}, "Connection refused"},
  };
  for (const auto& [request, reason] : kCases) {
    EXPECT_THAT(Failure(request), HasSubstr(reason));
    // Only what was never sent is refused; a port that no one listens on may be another's tomorrow.
    const bool sent = std::string_view(reason) == "Connection refused";
    EXPECT_THAT(Failure(request), StartsWith(sent ? "HttpError:" : "HttpRefusedError:"));
  }
  EXPECT_TRUE(Cloud.Requests().empty());
}

TEST_F(Http, AnUntrustedCertificateIsRefused) {
  QSslServer server;
  ListenWithTls(server);

  EXPECT_THAT(Failure({.Url = QUrl(QString("https://localhost:%1/").arg(server.serverPort()))}),
              HasSubstr("self-signed"));
}

TEST_F(Http, AnotherThreadCanWaitForARequest) {
  std::atomic<int> status = 0;
  const std::jthread caller([&] { status = client.Send({.Url = QUrl("/")}).Status; });
  EXPECT_TRUE(WaitUntil([&] { return status == 200; }));
}

TEST_F(Http, WebRequestsReportTheirOutcomeInsteadOfFailing) {
  QBuffer png;
  QImage image(3, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.save(&png, "PNG");
  Cloud.Answer("/picture", 200, png.data());

  EXPECT_EQ(Await(WebRequest::GetImage(Cloud.Url() + "/picture")).Image.size(), QSize(3, 2));
  EXPECT_EQ(Await(WebRequest::GetImage(Cloud.Url())).Error, "The downloaded data is not an image.");
  EXPECT_EQ(Await(WebRequest::Get(Cloud.Url() + "/v1/content", {{"x-api-key", "wrong"}})).Error,
            "HTTP/1.1 403 Forbidden");
  EXPECT_FALSE(Await(WebRequest::Get("")).Succeeded());

  Cloud.Answer("/large", 200, QByteArray(8 << 20, 'x'));
  EXPECT_TRUE(Await(WebRequest::Probe(Cloud.Url() + "/large")));
  Cloud.Break("/moved", {.Answer = {307, {}, {{"Location", "/large"}}}});
  EXPECT_EQ(Await(WebRequest::Get(Cloud.Url() + "/moved")).Data.size(), 8 << 20);
  EXPECT_TRUE(Await(WebRequest::Probe(Cloud.Url() + "/moved")));
  // A redirect that came back unfollowed is no download.
  Cloud.Answer("/unplaced", 302, "a page");
  const WebResult unplaced = Await(WebRequest::Get(Cloud.Url() + "/unplaced"));
  EXPECT_EQ(unplaced.Error, "HTTP/1.1 302 Found");
  EXPECT_TRUE(unplaced.Data.isEmpty());
  EXPECT_TRUE(Await(WebRequest::Probe(Cloud.Url())));
  EXPECT_FALSE(Await(WebRequest::Probe(Cloud.Url() + "/absent")));
  EXPECT_FALSE(Await(WebRequest::Probe("http://127.0.0.1:1/")));
}

}  // namespace
}  // namespace Kivos::Platform
