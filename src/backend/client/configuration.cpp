#include "backend/client/configuration.h"

#include <QDir>
#include <QSysInfo>

#include "backend/client/api_client.h"
#include "platform/json/value.h"

namespace Kivos::Services::Client {
namespace {

struct SharedDefault {
  std::mutex GlobalConfigSync;
  std::shared_ptr<Configuration> Value;
};

SharedDefault& Shared() {
  static SharedDefault shared;
  return shared;
}

}  // namespace

Configuration::Configuration() : basePath_(ApiClient::KivosApiUrl()) {
  SetTempFolderPath({});
}

Configuration::Configuration(TextMap defaultHeader, TextMap apiKey, TextMap apiKeyPrefix, const QString& basePath)
    : Configuration() {
  if (basePath.trimmed().isEmpty()) throw Error("The provided basePath is invalid.");
  basePath_ = basePath;
  defaultHeader_ = std::move(defaultHeader);
  apiKey_ = std::move(apiKey);
  apiKeyPrefix_ = std::move(apiKeyPrefix);
}

Configuration::~Configuration() = default;

std::shared_ptr<Configuration> Configuration::Default() {
  const std::scoped_lock lock(Shared().GlobalConfigSync);
  if (!Shared().Value) Shared().Value = std::make_shared<GlobalConfiguration>();
  return Shared().Value;
}

void Configuration::SetDefault(std::shared_ptr<Configuration> configuration) {
  const std::scoped_lock lock(Shared().GlobalConfigSync);
  Shared().Value = std::move(configuration);
}

std::exception_ptr Configuration::DefaultExceptionFactory(const QString& operation,
                                                          const Platform::HttpResponse& response) {
  // A redirect that came back was not followed with the request's own method and body: whatever it says, it is not
  // the backend's answer.
  const Platform::Outcome outcome = Platform::OutcomeOfAnswer(response.Status, ErrorBodyOf(response.Body));
  if (outcome == Platform::Outcome::Done) return nullptr;
  const QString message = QString("Error calling %1: %2 %3")
                              .arg(operation, QString::number(response.Status), QString::fromUtf8(response.Body));
  return std::make_exception_ptr(ApiException(response.Status, message, response.Body, outcome));
}

Platform::ErrorBody Configuration::ErrorBodyOf(const QByteArray& body) {
  // The backend refuses with an object that holds a "message"; anything else comes from something in front of it.
  try {
    const Json::Value record = Json::Value::Parse(body);
    const Json::Value* message = record.Type == Json::Value::Kind::Object ? record.Find("message") : nullptr;
    if (message && message->Type == Json::Value::Kind::String) return Platform::ErrorBody::Refusal;
  } catch (const Json::JsonError&) {
    // A page.
  }
  return Platform::ErrorBody::Foreign;
}

QString Configuration::ToDebugReport() {
  return QString("Kivos.Services Debug Report:\n    OS: %1\n    Version of the API: %2\n    SDK Package Version: %2\n")
      .arg(QSysInfo::prettyProductName(), Version);
}

ApiClient& Configuration::ApiClient() {
  const std::scoped_lock lock(mutex_);
  if (!apiClient_) apiClient_ = CreateApiClient();
  return *apiClient_;
}

std::unique_ptr<ApiClient> Configuration::CreateApiClient() const {
  // Not an owning pointer: the configuration owns the client.
  return std::make_unique<Client::ApiClient>(
      std::shared_ptr<const IReadableConfiguration>(std::shared_ptr<void>(), this));
}

std::optional<QString> Configuration::GetApiKeyWithPrefix(const QString& apiKeyIdentifier) const {
  const std::scoped_lock lock(mutex_);
  std::optional<QString> key;
  if (apiKey_.contains(apiKeyIdentifier)) key = apiKey_.at(apiKeyIdentifier);
  if (apiKeyPrefix_.contains(apiKeyIdentifier)) key = apiKeyPrefix_.at(apiKeyIdentifier) + ' ' + key.value_or("");
  return key;
}

void Configuration::SetBasePath(const QString& basePath) {
  const std::scoped_lock lock(mutex_);
  basePath_ = basePath;
  if (apiClient_) apiClient_->HttpClient().SetBaseAddress(QUrl(basePath));
}

void Configuration::SetDateTimeFormat(const QString& format) {
  Set(dateTimeFormat_, format.isEmpty() ? kIso8601DateTimeFormat : format);
}

void Configuration::SetTempFolderPath(const QString& path) {
  const QString folder = path.isEmpty() ? QDir::tempPath() : path;
  if (!QDir().mkpath(folder)) throw Error("Cannot create the folder " + folder);
  Set(tempFolderPath_, folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator());
}

int Configuration::Timeout() const {
  const std::scoped_lock lock(mutex_);
  return apiClient_ ? static_cast<int>(apiClient_->HttpClient().Timeout().count()) : timeout_;
}

void Configuration::SetTimeout(int milliseconds) {
  const std::scoped_lock lock(mutex_);
  timeout_ = milliseconds;
  if (apiClient_) apiClient_->HttpClient().SetTimeout(std::chrono::milliseconds(milliseconds));
}

void Configuration::Put(TextMap& map, const QString& key, const QString& value) {
  const std::scoped_lock lock(mutex_);
  map[key] = value;
}

}  // namespace Kivos::Services::Client
