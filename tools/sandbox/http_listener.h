#pragma once

#include <functional>
#include <memory>

#include "sandbox/message.h"

namespace Kivos::Sandbox {

/// The way back to one client. Its connection stays silent for as long as this is kept, and closes
/// if this is let go without an answer.
class Reply {
 public:
  virtual ~Reply() = default;

  virtual void Send(const Response& response) = 0;
  /// Announces the whole body, sends half of it and closes.
  virtual void SendCut(const Response& response) = 0;
};

/// An HTTP/1.1 server on loopback with one thread, on which the handler and all of `Run` execute.
class HttpListener {
 public:
  using Handler = std::function<void(Request, std::shared_ptr<Reply>)>;

  /// Port 0 picks a free one. Throws `Error`.
  explicit HttpListener(quint16 port);
  ~HttpListener();

  quint16 Port() const;
  void Accept(Handler handler);
  /// Runs `action` on the listener's thread, waits for it and passes on what it throws.
  void Run(const std::function<void()>& action) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Kivos::Sandbox
