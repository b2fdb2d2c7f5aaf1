/*
 * Turns a link into a call of the partner's handler: the path is cut into segments, the second one
 * names the partner, and the map of subscriptions gives the handler. The partner is recorded in
 * the context even when nobody has subscribed to it.
 */
#include "core/deep_links.h"

#include <QUrl>

#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/links.h"
#include "platform/log.h"

namespace Kivos::Core {
namespace {

/// The segments of the path, each with its trailing slash. The first is always "/".
QStringList SegmentsOf(const QUrl& url) {
  // Full encoding keeps an escaped slash inside its segment. The partner's name stays
  // percent-encoded too, and is looked up in that form.
  const QString path = url.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded);
  QStringList segments = (path.isEmpty() ? "/" : path).split('/');
  for (qsizetype i = 0; i + 1 < segments.size(); ++i) segments[i] += '/';
  // "/acme/" splits into "", "acme" and "", which become "/", "acme/" and an empty rest to drop.
  if (segments.last().isEmpty()) segments.removeLast();
  return segments;
}

}  // namespace

Task<bool> PartnerDeepLink::Open() {
  co_await Delay(1000ms);
  // The name is read after the wait, so the handler must still exist then; the service keeps its
  // handlers until it is destroyed.
  LogInfo("Got Partner Deep Link: " + partnerDisplayName_);
  co_return true;
}

DeepLinkListenerService::DeepLinkListenerService(KivosAppContext& context) : context_(context) {
  Platform::LinkActivated().Add(this, &DeepLinkListenerService::OpenDeepLink);
}

void DeepLinkListenerService::OpenLaunchLink() {
  if (!Platform::LaunchLink().isEmpty()) OpenDeepLink(Platform::LaunchLink());
}

void DeepLinkListenerService::OpenDeepLink(const QString& url) {
  const QUrl link(url);
  if (!link.isValid() || link.isRelative()) return LogError("The deep link is not an absolute URI");
  // A valid link without a partner must not leave the previous link's partner behind. An invalid
  // link has returned above and changes nothing.
  context_.DeepLinkOrigin.clear();

  const QStringList segments = SegmentsOf(link);
  QString description = "Host: " + link.host();
  for (qsizetype i = 0; i < segments.size(); ++i)
    description += "\nSegment " + QString::number(i) + " : " + segments[i];
  LogInfo(description);
  if (segments.size() < 2) return;

  const QString partner = QString(segments[1]).remove('/');
  context_.DeepLinkOrigin = partner;
  const auto subscription = subscriptions_.find(partner);
  if (subscription == subscriptions_.end()) return LogInfo("Deep Link requested but not subscribed: " + partner);
  Forget(subscription->second->Open());
}

void DeepLinkListenerService::Subscribe(const QString& partner, std::unique_ptr<IDeepLink> deepLink) {
  // When the name is taken, `try_emplace` leaves `deepLink` unmoved, and the new handler is
  // destroyed on return.
  if (!subscriptions_.try_emplace(partner, std::move(deepLink)).second) {
    LogInfo("Deep Link already subscribed: " + partner);
  }
}

}  // namespace Kivos::Core
