#pragma once

#include <QStringList>
#include <optional>

namespace Kivos::Content {

/// Says where the content catalogue is. A change applies to the next catalogue load and reloads nothing.
class ICatalogSyncService {
 public:
  virtual ~ICatalogSyncService() = default;

  /// An index into `GetContentEnvironments`.
  virtual int GetDefaultContentEnvironment() const = 0;
  /// An index into `GetContentDeliveryMethods`.
  virtual int GetDefaultContentDeliveryMethod() const = 0;
  /// None for an empty delivery method. Throws `Error` when the environment has no distribution.
  virtual std::optional<QString> GetCatalogUrl() const = 0;
  virtual QStringList GetContentEnvironments() const = 0;
  virtual QStringList GetContentDeliveryMethods() const = 0;
  virtual void SetContentEnvironment(const QString& environmentName) = 0;
  /// "S3", "CloudFront", or the catalogue's own address.
  virtual void SetContentDeliveryMethod(const QString& method) = 0;
};

/// Builds the catalogue's address from the environment, the delivery method, the platform and the settings.
class CatalogSyncService : public ICatalogSyncService {
 public:
  CatalogSyncService();

  int GetDefaultContentEnvironment() const override { return 3; }
  int GetDefaultContentDeliveryMethod() const override { return 1; }
  std::optional<QString> GetCatalogUrl() const override;
  QStringList GetContentEnvironments() const override { return {"production", "qa", "develop", "production_v1"}; }
  QStringList GetContentDeliveryMethods() const override { return {"S3", "CloudFront"}; }
  void SetContentEnvironment(const QString& environmentName) override { contentEnvironment_ = environmentName; }
  void SetContentDeliveryMethod(const QString& method) override { contentDeliveryMethod_ = method; }

  const QString& GetContentEnvironment() const { return contentEnvironment_; }
  /// The folder that holds this platform's catalogue.
  static QString GetPlatformString();
  static bool IsPlatformIos() { return GetPlatformString() == "iOS"; }
  static bool IsPlatformAndroid() { return GetPlatformString() == "Android"; }
  static bool IsPlatformWindows() { return GetPlatformString() == "StandaloneWindows64"; }
  static bool IsPlatformLinux() { return GetPlatformString() == "StandaloneLinux64"; }
  static bool IsPlatformMac() { return GetPlatformString() == "StandaloneOSX"; }

 private:
  QString contentEnvironment_;
  QString contentDeliveryMethod_;
};

}  // namespace Kivos::Content
