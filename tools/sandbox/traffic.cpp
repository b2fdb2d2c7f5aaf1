/*
 * Decides for each incoming request whether it reaches the services or meets a fault. Receive
 * picks a rule and acts on it; with no match, the serve callback's response goes straight back.
 * Stalled requests wait inside their rule until Restore removes it.
 */
#include "sandbox/traffic.h"

#include <algorithm>

namespace Kivos::Sandbox {
namespace {

bool Fits(const QString& route, const Request& request) {
  return request.Route == route || request.Path().contains(route);
}

}  // namespace

void Traffic::Receive(const Request& request, std::shared_ptr<Reply> reply) {
  if (keepRequests_) requests_.push_back(request);
  // The search runs from the newest rule back, so a later Break wins over an earlier one. Times of
  // 2 hits two requests, then stays at 0 and is passed over; a negative count never runs down.
  const auto rule = std::find_if(rules_.rbegin(), rules_.rend(),
                                 [&](const Rule& rule) { return rule.Effect.Times != 0 && Fits(rule.Route, request); });
  if (rule == rules_.rend()) return reply->Send(serve_(request));

  if (rule->Effect.Times > 0) --rule->Effect.Times;
  switch (rule->Effect.What) {
    case Fault::Kind::Answer:
      reply->Send(rule->Effect.Answer);
      break;
    case Fault::Kind::Stall:
      rule->Held.emplace_back(request, std::move(reply));
      break;
    case Fault::Kind::Drop:
      break;
    case Fault::Kind::DropAnswer:
      // The request still takes effect in the services; only its response is discarded.
      serve_(request);
      break;
    case Fault::Kind::CutAnswer:
      reply->SendCut(serve_(request));
      break;
    case Fault::Kind::AnswerAfter:
      serve_(request);
      reply->Send(rule->Effect.Answer);
      break;
    case Fault::Kind::RedirectBack: {
      Response redirect = rule->Effect.Answer;
      redirect.Headers["Location"] = request.Target;
      reply->Send(redirect);
      break;
    }
  }
}

std::vector<Request> Traffic::Requests(const QString& route) const {
  std::vector<Request> found;
  std::ranges::copy_if(requests_, std::back_inserter(found),
                       [&](const Request& request) { return Fits(route, request); });
  return found;
}

void Traffic::Restore(const QString& route) {
  // An empty route lifts every rule. Each rule's held requests are served in arrival order.
  std::erase_if(rules_, [&](const Rule& rule) {
    if (!route.isEmpty() && rule.Route != route) return false;
    for (const auto& [request, reply] : rule.Held) reply->Send(serve_(request));
    return true;
  });
}

}  // namespace Kivos::Sandbox
