/*
 * Accepts loopback connections and runs their reads, writes and handler calls on one thread, so
 * their state needs no locks. AcceptNext makes a Connection for each client; its ReadRequest
 * parses a message and passes it to the handler together with the connection as the Reply. Once an
 * answer is written, a connection that stays open reads its next request. Other threads get in
 * through Run.
 */
#include "sandbox/http_listener.h"

#include <future>
#include <sstream>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/packaged_task.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "platform/error.h"

namespace Kivos::Sandbox {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

QString ToText(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

/// One client's connection; it lives while a read, a write or the handler holds it.
class Connection final : public Reply, public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, int number, const HttpListener::Handler& handler)
      : socket_(std::move(socket)), number_(number), handler_(handler) {}

  void ReadRequest() {
    // Clears the last request, but buffer_ is kept, since it may already hold the start of the
    // next one.
    message_ = {};
    http::async_read(socket_, buffer_, message_, [self = shared_from_this()](error_code error, std::size_t) {
      // On an error or a closed socket nothing holds the connection any more, and it ends here.
      if (!error) self->handler_(self->ToRequest(), self);
    });
  }

  void Send(const Response& response) override { Write(response, 0, message_.keep_alive()); }
  // Rounded up so that even a one-byte body is cut: of 5 bytes 3 are withheld and 2 sent.
  void SendCut(const Response& response) override { Write(response, (response.Body.size() + 1) / 2, false); }

 private:
  Request ToRequest() const {
    Request request{.Method = ToText(message_.method_string()),
                    .Target = ToText(message_.target()),
                    .Body = QByteArray::fromStdString(message_.body()),
                    .Connection = number_};
    for (const auto& field : message_) request.Headers[ToText(field.name_string()).toLower()] = ToText(field.value());
    return request;
  }

  void Write(const Response& response, qsizetype bytesWithheld, bool keepOpen) {
    http::response<http::empty_body> head(static_cast<http::status>(response.Status), message_.version());
    for (const auto& [name, value] : response.Headers) head.set(name.toStdString(), value.toStdString());
    // The full size, even when bytes are withheld, so that the client can tell the body was cut
    // short.
    head.content_length(response.Body.size());
    head.keep_alive(message_.keep_alive());
    output_ = (std::ostringstream() << head.base()).str();
    output_.append(response.Body.constData(), response.Body.size() - bytesWithheld);
    // The write reads from output_ after this method has returned, so the text is a member and
    // self keeps it alive. One answer per request: a second would overwrite the text in mid-write.
    asio::async_write(socket_, asio::buffer(output_),
                      [self = shared_from_this(), keepOpen](error_code error, std::size_t) {
                        if (!error && keepOpen) self->ReadRequest();
                      });
  }

  tcp::socket socket_;
  int number_;
  const HttpListener::Handler& handler_;
  boost::beast::flat_buffer buffer_;
  http::request<http::string_body> message_;
  std::string output_;
};

}  // namespace

/// What the listener owns: its thread, the loop that runs on it, the acceptor and the handler.
struct HttpListener::State {
  void AcceptNext() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (!error) {
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(std::move(socket), ++connections, handler)->ReadRequest();
      }
      AcceptNext();
    });
  }

  // Declared before io, so it is destroyed later: operations still pending in io hold connections
  // that refer to this handler.
  Handler handler;
  asio::io_context io;
  // Without this guard run() would return at once, as nothing is queued before Accept.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(io);
  tcp::acceptor acceptor{io};
  int connections = 0;
  std::jthread thread;
};

HttpListener::HttpListener(quint16 port) : state_(std::make_unique<State>()) {
  try {
    state_->acceptor = tcp::acceptor(state_->io, {asio::ip::address_v4::loopback(), port});
  } catch (const boost::system::system_error& error) {
    throw Error(QString("Cannot listen on port %1: %2").arg(port).arg(ToText(error.code().message())));
  }
  // Started last, so a port that cannot be bound is reported to the caller before any thread
  // exists.
  state_->thread = std::jthread([this] { state_->io.run(); });
}

HttpListener::~HttpListener() {
  // The guard keeps run() going until it is stopped, so a join without this would never return.
  state_->io.stop();
  state_->thread.join();
}

quint16 HttpListener::Port() const {
  return state_->acceptor.local_endpoint().port();
}

void HttpListener::Accept(Handler handler) {
  Run([&] {
    state_->handler = std::move(handler);
    state_->AcceptNext();
  });
}

void HttpListener::Run(const std::function<void()>& action) const {
  // The future carries the result or the exception back. Calling this from the listener's own
  // thread would block it forever, waiting for a task that only it can run.
  asio::post(state_->io, std::packaged_task<void()>(action)).get();
}

}  // namespace Kivos::Sandbox
