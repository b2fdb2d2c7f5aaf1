#pragma once

#include "sandbox/http_listener.h"
#include "sandbox/sandbox.h"

namespace Kivos::Sandbox {

/// Stands between the listener and the services: it notes the requests and applies the faults.
class Traffic {
 public:
  Traffic(bool keepRequests, std::function<Response(const Request&)> serve)
      : keepRequests_(keepRequests), serve_(std::move(serve)) {}

  void Receive(const Request& request, std::shared_ptr<Reply> reply);
  std::vector<Request> Requests(const QString& route) const;
  void Break(const QString& route, Fault fault) { rules_.push_back({route, std::move(fault)}); }
  void Restore(const QString& route);

 private:
  /// A fault given for a route, with the requests that it is holding back.
  struct Rule {
    QString Route;
    Fault Effect;
    std::vector<std::pair<Request, std::shared_ptr<Reply>>> Held;
  };

  bool keepRequests_;
  std::function<Response(const Request&)> serve_;
  std::vector<Request> requests_;
  std::vector<Rule> rules_;
};

}  // namespace Kivos::Sandbox
