/*
 * Starts from a default environment and delivery method and puts the catalogue's address together
 * afresh at each request, so a setter's change shows in the next one.
 */
#include "content/catalog_sync_service.h"

#include "platform/error.h"
#include "platform/settings.h"

namespace Kivos::Content {

// The defaults are indexes: 3 gives "production_v1" and 1 gives "CloudFront". Both must stay in
// range if a list is shortened.
CatalogSyncService::CatalogSyncService()
    : contentEnvironment_(
          CatalogSyncService::GetContentEnvironments().at(CatalogSyncService::GetDefaultContentEnvironment())),
      contentDeliveryMethod_(
          CatalogSyncService::GetContentDeliveryMethods().at(CatalogSyncService::GetDefaultContentDeliveryMethod())) {}

QString CatalogSyncService::GetPlatformString() {
#if defined(Q_OS_IOS)
  return "iOS";
#elif defined(Q_OS_ANDROID)
  // Qt defines Q_OS_LINUX on Android too, so this test has to come before the Linux one.
  return "Android";
#elif defined(Q_OS_WIN)
  return "StandaloneWindows64";
#elif defined(Q_OS_LINUX)
  return "StandaloneLinux64";
#elif defined(Q_OS_MACOS)
  return "StandaloneOSX";
#else
  return "";
#endif
}

std::optional<QString> CatalogSyncService::GetCatalogUrl() const {
  if (contentDeliveryMethod_ == "S3") {
    // A bucket's stand-in on loopback has no TLS, so the setting may bring its own scheme.
    const QString host = Platform::Settings::Text("ContentBucketHost");
    const QString base = host.contains("://") ? host : "https://" + host;
    return base + "/KivosContent/" + contentEnvironment_ + '/' + GetPlatformString() + "/catalog.json";
  }
  if (contentDeliveryMethod_ == "CloudFront") {
    const QString base =
        Platform::Settings::Value("ContentDistributions").toMap().value(contentEnvironment_).toString();
    if (base.isEmpty())
      throw Error("The setting ContentDistributions has no address for \"" + contentEnvironment_ + '"');
    // The base was chosen by environment, so the path does not name it. Unlike the bucket host,
    // the base gets no scheme added.
    return base + '/' + GetPlatformString() + "/catalog-cloudfront.json";
  }
  if (contentDeliveryMethod_.isEmpty()) return std::nullopt;
  return contentDeliveryMethod_;
}

}  // namespace Kivos::Content
