/*
 * Serves HTTP on the loopback addresses, with one coroutine for each connection and all of them on
 * a single thread. `Serve` reads a request, `AnswerTo` checks its host and origin and passes it
 * decoded to the handler, and the handler's string decides between 200 and 400. The handler runs
 * on that same thread, so a slow one holds up every connection. A refusal ends its connection;
 * after a success it stays open if the client wishes.
 */
#include "server/channels/http_listener.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "platform/log.h"
#include "server/channels/listener_thread.h"

namespace Kivos::Server {
namespace {

namespace Beast = boost::beast;
namespace Http = Beast::http;
using namespace std::chrono_literals;

using Message = Http::request<Http::string_body>;
using Answer = Http::response<Http::empty_body>;

constexpr auto kPatience = 30s;
constexpr int kMaxReasonLength = 200;
// Errors come back as the first element of a tuple, so the coroutines here test them instead of
// catching.
constexpr auto kNoThrow = Asio::as_tuple(Asio::use_awaitable);

QString TextOf(Beast::string_view view) {
  return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

const QStringList kLoopbackNames{"localhost", "127.0.0.1", "::1"};

/// A request for another host name comes from a web page whose name was pointed at this machine.
bool IsForThisHost(const Message& message) {
  // The slashes make `QUrl` read the field as an authority and split off the port:
  // "localhost:8080" gives "localhost", and "[::1]:8080" gives "::1". An absent field gives an
  // empty host, which passes.
  const QString host = QUrl("//" + TextOf(message[Http::field::host])).host();
  return host.isEmpty() || kLoopbackNames.contains(host);
}

/// A host process names no origin. A browser names that of the page which sends the request, and a page from anywhere
/// else must not drive the server: it could make it render or shut it down.
bool IsFromThisHost(const Message& message) {
  // Without the field the range is empty and `all_of` is true. If it is repeated, each value must
  // be a loopback one. The origin "null" has no scheme and is refused.
  const auto [first, last] = message.equal_range(Http::field::origin);
  return std::all_of(first, last, [](const auto& field) {
    const QUrl origin(TextOf(field.value()), QUrl::StrictMode);
    return (origin.scheme() == "http" || origin.scheme() == "https") && kLoopbackNames.contains(origin.host());
  });
}

HttpListener::Request Decode(const Message& message) {
  // Takes what stands between "charset=" and the next semicolon. From `text/plain;
  // charset="ISO-8859-1"; x=1` comes a quoted "iso-8859-1", which is unquoted below. A charset
  // that is absent or unknown to Qt falls back to UTF-8.
  const QString charset =
      TextOf(message[Http::field::content_type]).toLower().section("charset=", 1).section(';', 0, 0);
  QStringDecoder decoder(
      QStringConverter::encodingForName(charset.trimmed().remove('"').toLatin1()).value_or(QStringConverter::Utf8));
  const QString target = TextOf(message.target());
  // A target that is only a path gets a host put before it, so "/a?b=1" gives "/a", and "//a/b" is
  // not taken for a host named "a".
  return {TextOf(message.method_string()), QUrl(target.startsWith('/') ? "http://localhost" + target : target).path(),
          decoder.decode(QByteArrayView(message.body()))};
}

Answer Refusal(Http::status status, QString reason = {}) {
  Answer answer(status, 11);
  // The phrase quotes the request, so anything but printable ASCII could forge a header.
  answer.reason(reason.replace(QRegularExpression("[^ -~]"), "?").left(kMaxReasonLength).toStdString());
  // This also answers reads that failed midway, after which the rest of the stream cannot be told
  // from a new request.
  answer.keep_alive(false);
  return answer;
}

Answer AnswerTo(const Message& message, const HttpListener::Handler& handler) {
  if (!IsForThisHost(message)) return Refusal(Http::status::bad_request, "Invalid Host");
  if (!IsFromThisHost(message)) {
    LogError("Cross-Origin Request Refused: " + TextOf(message[Http::field::origin]));
    return Refusal(Http::status::forbidden, "Cross-Origin Request Refused");
  }
  const QString refusal = handler(Decode(message));
  if (!refusal.isEmpty()) return Refusal(Http::status::bad_request, refusal);
  Answer answer(Http::status::ok, message.version());
  answer.keep_alive(message.keep_alive());
  return answer;
}

Asio::awaitable<Beast::error_code> Read(Beast::tcp_stream* stream, Beast::flat_buffer* buffer,
                                        Http::request_parser<Http::string_body>* parser) {
  // The header is read apart from the body because a client that expects "100-continue" may hold
  // the body back until it is told to go on.
  const auto [error, size] = co_await Http::async_read_header(*stream, *buffer, *parser, kNoThrow);
  if (error) co_return error;
  if (Beast::iequals(parser->get()[Http::field::expect], "100-continue")) {
    const Answer goOn(Http::status::continue_, 11);
    co_await Http::async_write(*stream, goOn, kNoThrow);
  }
  co_return std::get<0>(co_await Http::async_read(*stream, *buffer, *parser, kNoThrow));
}

/// Closing a socket with unread data resets it, and the client would lose the answer.
Asio::awaitable<void> CloseGently(Beast::tcp_stream* stream) {
  Beast::error_code error;
  stream->socket().shutdown(Tcp::socket::shutdown_send, error);
  stream->expires_after(2s);
  // Discards input until the client closes, the two seconds run out or the read fails. A failed
  // shutdown skips the loop.
  for (char unread[4096]; !error;)
    error = std::get<0>(co_await stream->async_read_some(Asio::buffer(unread), kNoThrow));
}

Asio::awaitable<void> Serve(Tcp::socket socket, HttpListener::Handler handler) {
  Beast::tcp_stream stream(std::move(socket));
  // Outlives the parsers, as it may already hold the start of the next request.
  Beast::flat_buffer buffer;
  for (bool keepAlive = true; keepAlive;) {
    Http::request_parser<Http::string_body> parser;
    parser.body_limit(HttpListener::kMaxBodyBytes);
    // One deadline covers the idle wait, the request and its answer, and is renewed for each
    // request.
    stream.expires_after(kPatience);
    const Beast::error_code error = co_await Read(&stream, &buffer, &parser);
    // Not a byte of a request came, as when a kept connection is closed or times out, so there is
    // nothing to answer.
    if (error && !parser.got_some()) co_return;

    Answer answer = !error                             ? AnswerTo(parser.get(), handler)
                    : error == Http::error::body_limit ? Refusal(Http::status::payload_too_large)
                                                       : Refusal(Http::status::bad_request);
    answer.prepare_payload();
    keepAlive = !std::get<0>(co_await Http::async_write(stream, answer, kNoThrow)) && answer.keep_alive();
  }
  co_await CloseGently(&stream);
}

}  // namespace

struct HttpListener::Threaded {
  Asio::awaitable<void> Accept(Tcp::acceptor acceptor) {
    Asio::steady_timer pause(acceptor.get_executor());
    while (true) {
      auto [error, socket] = co_await acceptor.async_accept(kNoThrow);
      if (!error) {
        thread.Spawn(Serve(std::move(socket), handler));
        continue;
      }
      pause.expires_after(100ms);  // Out of descriptors, most likely, which passes as connections end.
      co_await pause.async_wait(kNoThrow);
    }
  }

  // Declared before the thread, and so destroyed after it: `Accept` may copy the handler until the
  // thread is joined.
  Handler handler;
  ListenerThread thread;
};

HttpListener::HttpListener(int port, Handler handler) : threaded_(new Threaded{.handler = std::move(handler)}) {
  ListenerThread& thread = threaded_->thread;
  // Bound on the caller's thread, before `Start`, so that a taken port throws out of the
  // constructor.
  Tcp::acceptor acceptor = thread.Listen(Asio::ip::address_v4::loopback(), port);
  port_ = acceptor.local_endpoint().port();
  thread.Spawn(threaded_->Accept(std::move(acceptor)));
  try {
    // Uses the port that the first acceptor got, so that port 0 still gives both addresses the
    // same one.
    thread.Spawn(threaded_->Accept(thread.Listen(Asio::ip::address_v6::loopback(), port_)));
  } catch (const boost::system::system_error&) {
    // Without IPv6, "localhost" is the address above.
  }
  thread.Start();
}

// Defined here because `unique_ptr` needs the complete `Threaded` to delete it.
HttpListener::~HttpListener() = default;

}  // namespace Kivos::Server
