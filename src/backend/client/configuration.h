#pragma once

#include <memory>
#include <mutex>

#include "backend/client/api_exception.h"

namespace Kivos::Services::Client {

class ApiClient;

/// What an `ApiClient` reads of its configuration.
class IReadableConfiguration {
 public:
  virtual ~IReadableConfiguration() = default;

  virtual QString AccessToken() const = 0;
  virtual TextMap ApiKey() const = 0;
  virtual TextMap ApiKeyPrefix() const = 0;
  virtual QString BasePath() const = 0;
  virtual QString DateTimeFormat() const = 0;
  virtual TextMap DefaultHeader() const = 0;
  virtual QString TempFolderPath() const = 0;
  virtual int Timeout() const = 0;
  virtual QString UserAgent() const = 0;
  virtual QString Username() const = 0;
  virtual QString Password() const = 0;
  /// The key stored under the identifier, after its prefix and a space when it has a prefix.
  virtual std::optional<QString> GetApiKeyWithPrefix(const QString& apiKeyIdentifier) const = 0;
};

/// Where backend requests go and what each of them carries. Every request reads it anew, so a new
/// token or header reaches the resource objects built earlier too. Safe to use from any thread.
class Configuration : public IReadableConfiguration {
 public:
  static constexpr const char* Version = "0.1.0";
  /// The round-trip form of ISO 8601. Any other format is a `QDateTime` pattern.
  static constexpr const char* kIso8601DateTimeFormat = "o";

  /// Starts from the setting `BackendBaseUrl`.
  Configuration();
  /// Throws when `basePath` is blank.
  Configuration(TextMap defaultHeader, TextMap apiKey, TextMap apiKeyPrefix, const QString& basePath);
  ~Configuration() override;

  /// The configuration of every resource object that was not given one.
  static std::shared_ptr<Configuration> Default();
  /// Resource objects built before keep the configuration that they have.
  static void SetDefault(std::shared_ptr<Configuration> configuration);

  /// Turns any status but a 2xx into an `ApiException`, whose outcome `Platform::OutcomeOfAnswer` decides. Callers
  /// compare its message with known texts.
  static std::exception_ptr DefaultExceptionFactory(const QString& operation, const Platform::HttpResponse& response);
  /// Whether an error status's body is the backend's own refusal: an object with a "message".
  static Platform::ErrorBody ErrorBodyOf(const QByteArray& body);
  static QString ToDebugReport();

  /// Made on first use and kept, so that connections are reused.
  Client::ApiClient& ApiClient();
  /// The client must not outlive this configuration.
  std::unique_ptr<Client::ApiClient> CreateApiClient() const;

  QString AccessToken() const override { return Get(accessToken_); }
  TextMap ApiKey() const override { return Get(apiKey_); }
  TextMap ApiKeyPrefix() const override { return Get(apiKeyPrefix_); }
  QString BasePath() const override { return Get(basePath_); }
  QString DateTimeFormat() const override { return Get(dateTimeFormat_); }
  TextMap DefaultHeader() const override { return Get(defaultHeader_); }
  QString TempFolderPath() const override { return Get(tempFolderPath_); }
  /// In milliseconds: the HTTP client's once there is one, else the stored value.
  int Timeout() const override;
  QString UserAgent() const override { return Get(userAgent_); }
  QString Username() const override { return Get(username_); }
  QString Password() const override { return Get(password_); }
  std::optional<QString> GetApiKeyWithPrefix(const QString& apiKeyIdentifier) const override;

  void SetAccessToken(QString token) { Set(accessToken_, std::move(token)); }
  void SetApiKey(TextMap keys) { Set(apiKey_, std::move(keys)); }
  void SetApiKeyPrefix(TextMap prefixes) { Set(apiKeyPrefix_, std::move(prefixes)); }
  /// Operation paths are resolved against it, so it must end in a slash.
  void SetBasePath(const QString& basePath);
  /// An empty format stands for `kIso8601DateTimeFormat`.
  void SetDateTimeFormat(const QString& format);
  void SetDefaultHeader(TextMap headers) { Set(defaultHeader_, std::move(headers)); }
  /// Creates the folder. An empty path stands for the platform's temporary folder.
  void SetTempFolderPath(const QString& path);
  void SetTimeout(int milliseconds);
  void SetUserAgent(QString userAgent) { Set(userAgent_, std::move(userAgent)); }
  void SetUsername(QString username) { Set(username_, std::move(username)); }
  void SetPassword(QString password) { Set(password_, std::move(password)); }

  void AddDefaultHeader(const QString& key, const QString& value) { Put(defaultHeader_, key, value); }
  void AddApiKey(const QString& key, const QString& value) { Put(apiKey_, key, value); }
  void AddApiKeyPrefix(const QString& key, const QString& value) { Put(apiKeyPrefix_, key, value); }

 private:
  template <class T>
  T Get(const T& field) const {
    const std::scoped_lock lock(mutex_);
    return field;
  }
  template <class T>
  void Set(T& field, T value) {
    const std::scoped_lock lock(mutex_);
    field = std::move(value);
  }
  void Put(TextMap& map, const QString& key, const QString& value);

  mutable std::recursive_mutex mutex_;
  QString basePath_;
  TextMap defaultHeader_;
  TextMap apiKey_;
  TextMap apiKeyPrefix_;
  QString accessToken_;
  int timeout_ = static_cast<int>(Platform::HttpClient::kDefaultTimeout.count());
  QString userAgent_ = QString("Kivos-Services/") + Version;
  QString username_;
  QString password_;
  QString tempFolderPath_;
  QString dateTimeFormat_ = kIso8601DateTimeFormat;
  std::unique_ptr<Client::ApiClient> apiClient_;
};

/// The configuration that `Configuration::Default` starts as.
class GlobalConfiguration : public Configuration {};

}  // namespace Kivos::Services::Client
