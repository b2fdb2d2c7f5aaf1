#include "platform/http/http_client.h"

#include <QBuffer>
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

// Qt's network thread may let go of a reply's connection last, so nothing of a request's task may live in it. Under
// the thread sanitizer, sixty rounds catch a task that does every time.
TEST_F(Http, ManyRequestsAtOnceEachEndOnce) {
  Cloud.Answer("/thing", 200, "ok");
  for (int round = 0; round < 60; ++round) {
    HttpClient fresh(QUrl(Cloud.Url()));
    std::vector<Task<HttpResponse>> replies;
    for (int i = 0; i < 50; ++i) replies.push_back(fresh.SendAsync({.Url = QUrl("/thing")}));
    for (const Task<HttpResponse>& reply : replies) EXPECT_EQ(Await(reply).Body, "ok");
  }
  EXPECT_EQ(Cloud.Requests("/thing").size(), 3000U);
}

TEST_F(Http, ABrokenExchangeFailsAndItsRequestIsNotSentAgain) {
  const HttpRequest get{.Url = QUrl("/thing")};
  for (const bool reused : {true, false}) {
    for (const HttpRequest& request : {post, get}) {
      for (const auto kind : {Fault::Kind::Drop, Fault::Kind::DropAnswer, Fault::Kind::CutAnswer}) {
        HttpClient fresh(QUrl(Cloud.Url()));
        if (reused) Await(client.SendAsync({.Url = QUrl("/")}));  // Qt is keenest to repeat on a connection it reuses.
        const std::size_t before = Cloud.Requests("/thing").size();
        Cloud.Break("/thing", {.What = kind, .Times = 1});
        EXPECT_THAT(ErrorOf((reused ? client : fresh).SendAsync(request)).toStdString(),
                    StartsWith("HttpError: Connection closed"))
            << request.Method.constData() << " " << static_cast<int>(kind) << " " << reused;
        EXPECT_EQ(Cloud.Requests("/thing").size(), before + 1)
            << request.Method.constData() << " " << static_cast<int>(kind) << " " << reused;
      }
    }
  }
}

TEST_F(Http, AStallEndsInATimeout) {
  Cloud.Stall("/thing");
  client.SetTimeout(50ms);
  EXPECT_EQ(Failure(post), "HttpTimeoutError: The request to 127.0.0.1 timed out.");
  EXPECT_THROW(client.Send(post), HttpTimeoutError);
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
  for (const auto& [request, reason] : kCases) EXPECT_THAT(Failure(request), HasSubstr(reason));
  EXPECT_TRUE(Cloud.Requests().empty());
}

TEST_F(Http, CredentialsDoNotFollowARedirectToAnotherOrigin) {
  const TestSandbox other;
  Cloud.Break("/moved", {.Answer = {302, {}, {{"Location", other.Url() + "/"}}}});
  EXPECT_THAT(Failure({.Url = QUrl("/moved"), .Headers = {{"x-api-key", "secret"}}}), StartsWith("HttpError"));
  EXPECT_TRUE(other.Requests().empty());
  EXPECT_EQ(Await(client.SendAsync({.Url = QUrl("/moved")})).Status, 200);
}

TEST_F(Http, AnUntrustedCertificateIsRefused) {
  KIVOS_STARTS_PROGRAMS();
  const LocalhostCertificate made = MakeLocalhostCertificate(TempPath("."));
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setLocalCertificate(made.Certificate);
  tls.setPrivateKey(made.Key);
  QSslServer server;
  server.setSslConfiguration(tls);
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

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
  EXPECT_TRUE(Await(WebRequest::Probe(Cloud.Url())));
  EXPECT_FALSE(Await(WebRequest::Probe(Cloud.Url() + "/absent")));
  EXPECT_FALSE(Await(WebRequest::Probe("http://127.0.0.1:1/")));
}

}  // namespace
}  // namespace Kivos::Platform
