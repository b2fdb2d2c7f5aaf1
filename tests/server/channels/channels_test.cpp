/*
 * Talks to the two channels of the server over real sockets: a line-based TCP channel that reports
 * statuses, and an HTTP channel that passes request bodies to route receivers. Status tests push
 * updates and read the lines a client gets. Command tests send raw requests, check the status
 * line, and then step a frame, because bodies reach their receivers only there.
 */
#include "engine/runtime/game_object.h"
#include "server/channels/tcp_listener_service.h"
#include "server/channels/web_listener_service.h"
#include "support/render_host.h"
#include "support/runtime_test.h"

namespace Kivos::Server {
namespace {

using enum Core::RendererStatus;
using Testing::LineClient;

class StatusChannelTest : public Testing::ContextTest {
 protected:
  // Port 0 lets the system pick a free port; clients ask ListeningPort() for the real one.
  StatusChannelTest() { channel_.StartListening(0); }

  // An answer to a query carries the server's id, as in "<id>,ERROR", while a broadcast update is
  // the bare status. The tests tell the two apart by this.
  QString Identified(const QString& status) const {
    return Context().ServerId.toString(QUuid::WithoutBraces) + "," + status;
  }

  static QString Query(LineClient& client) {
    client.Send("what is your StAtUs?");
    return client.ReadLine();
  }

  // The callback runs when the channel can't listen, which must not happen here;
  // ATakenPortStopsTheChannel provokes it on purpose.
  TcpListenerService channel_{[] { FAIL(); }};
};

TEST_F(StatusChannelTest, OnlyAReadyStatusIsFollowedByADuration) {
  LineClient client(channel_.ListeningPort());
  EXPECT_EQ(Query(client), Identified("BUSY_INITIALIZING"));
  for (const auto status : {BUSY_POSE_CAPTURING, READY_POSE_CAPTURED, ERROR}) channel_.UpdateStatus(status);
  EXPECT_EQ(client.ReadLine(), "BUSY_POSE_CAPTURING");
  EXPECT_EQ(client.ReadLine(), "READY_POSE_CAPTURED");
  EXPECT_THAT(client.ReadLine().toStdString(), testing::MatchesRegex("DURATION: [0-9]+"));
  EXPECT_EQ(client.ReadLine(), "ERROR");
  EXPECT_EQ(Query(client), Identified("ERROR"));
}

TEST_F(StatusChannelTest, EachReadThatNamesStatusGetsOneAnswerAndNoOtherReadDoes) {
  LineClient client(channel_.ListeningPort());
  client.Send("hello");
  // TCP may join two sends into one read. Waiting until "hello" is logged keeps it apart from the
  // query below, and proves that the client is connected before the update goes out.
  ASSERT_TRUE(Testing::WaitUntil([&] { return Log.Contains("TCP client message received: hello"); }));
  channel_.UpdateStatus(BUSY_AVATAR_LOADING);
  EXPECT_EQ(client.ReadLine(), "BUSY_AVATAR_LOADING");
  // Two mentions in one read earn one answer: the next line the client sees is already the
  // following update.
  client.Send("status, STATUS");
  EXPECT_EQ(client.ReadLine(), Identified("BUSY_AVATAR_LOADING"));
  channel_.UpdateStatus(ERROR_AVATAR);
  EXPECT_EQ(client.ReadLine(), "ERROR_AVATAR");
}

TEST_F(StatusChannelTest, WhatAClientSendsStaysOnItsLogLine) {
  LineClient client(channel_.ListeningPort());
  // Line breaks, the escape character and DEL have to appear in the log as visible text, such as a
  // backslash and an "n", so that the message can't begin a line of its own.
  client.Send("hi\r\nkivos: forged\x1b[2J\x7f");
  ASSERT_TRUE(Testing::WaitUntil([&] { return Log.Contains("TCP client message received: "); }));
  EXPECT_TRUE(Log.Messages().contains("TCP client message received: hi\\r\\nkivos: forged\\x1b[2J\\x7f"))
      << qPrintable(Log.Messages().join('|'));
}

TEST_F(StatusChannelTest, AnErrorThatNobodyHeardGoesToTheNextClientOnce) {
  // With no client connected the error is kept. The next client receives it unasked, and after
  // that a query answers READY_INITIALIZED.
  channel_.UpdateStatus(ERROR_AVATAR);
  LineClient client(channel_.ListeningPort());
  EXPECT_EQ(client.ReadLine(), Identified("ERROR_AVATAR"));
  EXPECT_EQ(Query(client), Identified("READY_INITIALIZED"));
}

TEST_F(StatusChannelTest, AClientThatNeverReadsMakesWayForTheNext) {
  LineClient deaf(channel_.ListeningPort());
  // The answer proves that this client was accepted before the next one connects; from here on it
  // reads nothing more.
  Query(deaf);
  LineClient next(channel_.ListeningPort());
  // Up to 1000 messages of 64 KiB, about 62 MiB, fill the buffers of the client that doesn't read
  // until a send fails. The other client's first line is the answer to its query, so none of this
  // filler went to it.
  for (int i = 0; i < 1000 && Log.Errors().isEmpty(); ++i) channel_.SendMessage(QString(64 * 1024, 'x'));
  EXPECT_TRUE(Log.Contains("Socket exception: "));
  EXPECT_EQ(Query(next), Identified("BUSY_INITIALIZING"));
}

TEST_F(StatusChannelTest, ATakenPortStopsTheChannel) {
  // The callback removes the very service that calls it, so the test steps a frame before it looks
  // for the service.
  Context()
      .Install<TcpListenerService>([] { Context().Remove<TcpListenerService>(); })
      .StartListening(channel_.ListeningPort());
  Testing::StepFrames();
  EXPECT_EQ(Context().Find<TcpListenerService>(), nullptr);
  EXPECT_TRUE(Log.Contains("SocketException "));
}

class CommandChannelTest : public Testing::ContextTest {
 protected:
  struct Recorder : IRouteReceiver {
    explicit Recorder(QStringList& heard) : bodies(heard) {}
    void PostEvent(const QString& body) override {
      // Lets a case make its receiver fail, to show that later bodies are still delivered.
      if (body.startsWith("throw")) throw Error("Cannot take " + body);
      bodies << body;
    }
    QStringList& bodies;
  };

  CommandChannelTest() {
    channel_.StartListening(0);
    channel_.AddRouteReceiver("animation", std::make_unique<Recorder>(bodies_));
  }

  QStringList bodies_;
  WebListenerService& channel_ = Engine::GameObject::Create("Web Listener").AddComponent<WebListenerService>();
};

TEST_F(CommandChannelTest, AnswersAtOnceAndDispatchesInOrderWithinOneFrame) {
  const QByteArray kTooLarge(HttpListener::kMaxBodyBytes + 1, 'x');
  // Slashes inside the path and the query string don't count: "/anim/ation/?q=1" reaches
  // "animation". Upper case does count. The byte 0xfc is "ü" under the charset that its request
  // names. In an answer each control character or line separator of a route becomes "?".
  const struct {
    QByteArray head, body, answer;
  } kCases[] = {
      {"POST /animation HTTP/1.1", "first", "200 OK"},
      {"POST /animation HTTP/1.1", "throw\r\nkivos: forged", "200 OK"},
      {"POST /anim/ation/?q=1 HTTP/1.1\r\nHost: 127.0.0.1:1", "é", "200 OK"},
      {"POST /animation HTTP/1.1\r\nContent-Type: text/plain; charset=ISO-8859-1", "\xfc", "200 OK"},
      {"GET /nothing HTTP/1.1", "", "400 Unsupported HTTP Method: GET"},
      {"POST / HTTP/1.1", "", "400 Unsupported Route: "},
      {"POST /Animation HTTP/1.1", "", "400 Unsupported Route: Animation"},
      {"POST /a%0d%0aSet-Cookie:x HTTP/1.1", "", "400 Unsupported Route: a??Set-Cookie:x"},
      {"POST /b%E2%80%A8%1b HTTP/1.1", "", "400 Unsupported Route: b??"},
      {"POST /animation HTTP/1.1\r\nHost: elsewhere.example", "", "400 Invalid Host"},
      {"POST /animation HTTP/1.1\r\nOrigin: http://elsewhere.example", "", "403 Cross-Origin Request Refused"},
      {"POST /animation HTTP/1.1\r\nOrigin: null", "", "403 Cross-Origin Request Refused"},
      {"POST /animation HTTP/1.1\r\nOrigin: http://localhost.example", "", "403 Cross-Origin Request Refused"},
      {"POST /animation HTTP/1.1\r\nOrigin: http://localhost:8080\r\nOrigin: http://a.example", "",
       "403 Cross-Origin Request Refused"},
      {"POST /animation HTTP/1.1\r\nOrigin: http://[::1]:3000", "from ::1", "200 OK"},
      {"POST /animation HTTP/1.1", kTooLarge, "413 Payload Too Large"},
      {"rubbish", "", "400 Bad Request"},
  };
  // Connects and sends nothing for the whole test; it must not hold up the clients after it.
  const LineClient silent(channel_.ListeningPort());
  for (const auto& [head, body, answer] : kCases) {
    LineClient client(channel_.ListeningPort());
    client.Send(head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(client.ReadLine(), QString("HTTP/1.1 " + answer));
  }
  // The answers went out before any receiver ran, which is why even the body that makes its
  // receiver throw got "200 OK".
  EXPECT_EQ(bodies_, QStringList());
  Testing::StepFrames();
  // Five requests were accepted and four are recorded, in the order sent: the missing one threw.
  EXPECT_EQ(bodies_, QStringList({"first", "é", "ü", "from ::1"}));
  for (const char* error : {R"(Unsupported Route: a\r\nSet-Cookie:x)", R"(Unsupported Route: b\u2028\x1b)",
                            R"(Unhandled error: Cannot take throw\r\nkivos: forged)"}) {
    EXPECT_TRUE(Log.Errors().contains(error)) << qPrintable(Log.Errors().join('|'));
  }
  // A route takes one receiver; a second for the same name is refused.
  EXPECT_THROW(channel_.AddRouteReceiver("animation", std::make_unique<Recorder>(bodies_)), Error);
}

}  // namespace
}  // namespace Kivos::Server
