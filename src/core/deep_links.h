#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

#include "platform/task.h"

namespace Kivos::Core {

class KivosAppContext;

/// What happens when a partner's link opens the app.
class IDeepLink {
 public:
  virtual ~IDeepLink() = default;
  virtual Task<bool> Open() = 0;
};

/// Notes in the log, a second later, that the partner's link arrived.
class PartnerDeepLink : public QObject, public IDeepLink {
 public:
  explicit PartnerDeepLink(QString partnerDisplayName) : partnerDisplayName_(std::move(partnerDisplayName)) {}

  Task<bool> Open() override;

 private:
  QString partnerDisplayName_;
};

/// Takes links of the form `scheme://host/partner/...`, records the partner as the context's `DeepLinkOrigin`, and
/// calls the partner's handler.
class DeepLinkListenerService : public QObject {
 public:
  /// Takes every link that reaches the running app from now on.
  explicit DeepLinkListenerService(KivosAppContext& context);

  /// Handles the link that the app was launched with, if any. Start-up calls it once its partners have subscribed,
  /// so that the launch link finds its handler as a later link does.
  void OpenLaunchLink();

  /// An invalid link and a handler's error go to the log.
  void OpenDeepLink(const QString& url);

  /// A partner's first handler stays.
  void Subscribe(const QString& partner, std::unique_ptr<IDeepLink> deepLink);
  /// Links to single products are not handled.
  void Subscribe(const QString& /*partner*/, const QString& /*productId*/, std::unique_ptr<IDeepLink> /*deepLink*/) {}

 private:
  std::map<QString, std::unique_ptr<IDeepLink>> subscriptions_;
  KivosAppContext& context_;
};

}  // namespace Kivos::Core
