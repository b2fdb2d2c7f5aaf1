#pragma once

#include <QDateTime>
#include <QVariant>
#include <variant>

#include "backend/client/configuration.h"
#include "platform/json/json.h"

class QIODevice;

namespace Kivos::Services::Client {

using QueryPairs = std::vector<std::pair<QString, QString>>;
/// The value of a path or query parameter; `std::monostate` is null.
using Parameter = std::variant<std::monostate, QString, QStringList, Decimal, QDateTime>;

/// One call, before its path is filled in and escaped.
struct ApiRequest {
  QString Path;  ///< Relative to the base path, with placeholders: "./asset/{assetId}".
  QByteArray Method;
  QueryPairs QueryParams;
  std::optional<QString> PostBody;
  TextMap HeaderParams;
  TextMap PathParams;
  QString ContentType = "application/json";
  bool Background = false;  ///< See `Platform::HttpRequest`.
};

/// Turns calls into HTTP requests against one base path, over one HTTP client. It never retries.
class ApiClient : public QObject {
 public:
  /// On `Configuration::Default()`, with the base address `KivosApiUrl()`.
  ApiClient();
  /// Null stands for `Configuration::Default()`. The base address is the configuration's base path.
  explicit ApiClient(std::shared_ptr<const IReadableConfiguration> configuration);
  /// On `Configuration::Default()`. An empty `basePath` stands for `KivosApiUrl()`.
  explicit ApiClient(const QString& basePath);

  /// The setting `BackendBaseUrl`.
  static QString KivosApiUrl();

  const IReadableConfiguration& Configuration() const { return *configuration_; }
  void SetConfiguration(std::shared_ptr<const IReadableConfiguration> value) { configuration_ = std::move(value); }
  Platform::HttpClient& HttpClient() { return httpClient_; }

  /// Blocks until the response is there. Only this form sends the configuration's user agent.
  Platform::HttpResponse CallApi(ApiRequest request);
  Task<Platform::HttpResponse> CallApiAsync(ApiRequest request);

  template <class T>
  static std::optional<QString> Serialize(const std::optional<T>& value) {
    return value ? std::optional(Json::ToPropertyJson(*value)) : std::nullopt;
  }

  /// Empty for an empty body; an `ApiException` with code 500 for one that is not a `T`. A
  /// `QByteArray` gets the body as it is.
  template <class T>
  static std::optional<T> Deserialize(const Platform::HttpResponse& response) {
    if constexpr (std::same_as<T, QByteArray>) {
      return response.Body;
    } else {
      try {
        return Json::FromPropertyJson<std::optional<T>>(response.Body);
      } catch (const Json::JsonError& error) {
        throw ApiException(500, MessageOf(error));
      }
    }
  }

  QString ParameterToString(const Parameter& value) const;
  /// A list gives a pair for each element in the format "multi", and else one pair joined by commas.
  QueryPairs ParameterToKeyValuePairs(const QString& collectionFormat, const QString& name,
                                      const Parameter& value) const;

  static QString SelectHeaderContentType(const QStringList& contentTypes);
  static std::optional<QString> SelectHeaderAccept(const QStringList& accepts);
  static bool IsJsonMime(const QString& mime);
  static bool IsCollection(const Parameter& value) { return std::holds_alternative<QStringList>(value); }
  /// Escapes as URI data: all but ASCII letters, digits and "-_.~" is percent-encoded.
  static QString UrlEncode(const QString& input) { return QUrl::toPercentEncoding(input); }
  static QString EscapeString(const QString& text) { return UrlEncode(text); }
  static QString Base64Encode(const QString& text) { return text.toUtf8().toBase64(); }
  static QByteArray ReadAsBytes(QIODevice& inputStream);
  /// The part after the last slash or backslash.
  static QString SanitizeFilename(const QString& filename);
  /// Throws when the value has no counterpart in that type.
  static QVariant ConvertType(QVariant fromObject, QMetaType toObject);

 private:
  std::shared_ptr<const IReadableConfiguration> configuration_;
  Platform::HttpClient httpClient_;
};

/// Writes and reads a date without a time, as "yyyy-MM-dd".
struct SwaggerDateConverter {
  static constexpr const char* kDateTimeFormat = "yyyy-MM-dd";

  static QString Write(QDate date) { return date.toString(kDateTimeFormat); }
  static QDate Read(const QString& text) { return QDate::fromString(text, kDateTimeFormat); }
};

/// The round-trip form of ISO 8601: seven decimals of seconds, and the offset from UTC.
QString ToRoundTripText(const QDateTime& time);

}  // namespace Kivos::Services::Client
