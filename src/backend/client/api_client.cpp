/*
 * Turns an `ApiRequest` into an HTTP request and sends it, blocking or as a task. Both ways go
 * through `Prepare`, which fills in the path, appends the query and attaches the body, and then
 * through the one `httpClient_`. The remaining functions turn parameter values into text, choose
 * content types and convert data.
 */
#include "backend/client/api_client.h"

#include <QIODevice>
#include <QRegularExpression>

#include "platform/settings.h"

namespace Kivos::Services::Client {
namespace {

constexpr const char* kJson = "application/json";

// Splits before it substitutes, so a placeholder must be a whole segment and a value cannot add
// segments: "a/b" in "./asset/{assetId}" gives "./asset/a%2Fb".
QString FillPath(const ApiRequest& request) {
  QStringList segments = request.Path.split('/');
  for (QString& segment : segments) {
    if (!segment.startsWith('{') || !segment.endsWith('}')) continue;
    const auto found = request.PathParams.find(segment.mid(1, segment.size() - 2));
    if (found == request.PathParams.end()) continue;
    // Escaping leaves full stops alone, and these two would then address another resource, as an empty one does.
    if (found->second.isEmpty() || found->second == "." || found->second == "..") {
      // Nothing has been sent yet, so the outcome is `Refused` and not the default `Unknown`.
      throw ApiException(400, QString("Invalid value '%1' for path parameter '%2'").arg(found->second, found->first),
                         {}, Platform::Outcome::Refused);
    }
    segment = ApiClient::UrlEncode(found->second);
  }
  return segments.join('/');
}

Platform::HttpRequest Prepare(const ApiRequest& request) {
  QString target = FillPath(request);
  // `std::exchange` yields '?' for the first pair and '&' afterwards, as in "?tags=a&store=b";
  // without pairs no '?' is added.
  for (char separator = '?'; const auto& [name, value] : request.QueryParams) {
    target += std::exchange(separator, '&') + ApiClient::UrlEncode(name) + '=' + ApiClient::UrlEncode(value);
  }
  Platform::HttpRequest prepared{.Method = request.Method,
                                 .Url = QUrl(target, QUrl::StrictMode),
                                 .Headers = {request.HeaderParams.begin(), request.HeaderParams.end()},
                                 .Background = request.Background};
  // An empty string still counts as a body; only an empty optional omits the body and its content
  // type.
  if (request.PostBody) {
    prepared.Body = request.PostBody->toUtf8();
    prepared.Headers.emplace_back("Content-Type", request.ContentType + "; charset=utf-8");
  }
  return prepared;
}

}  // namespace

// `httpClient_` reads `configuration_`, so that member must stay declared first; the parameter may
// already be moved from.
ApiClient::ApiClient(std::shared_ptr<const IReadableConfiguration> configuration)
    : configuration_(configuration ? std::move(configuration) : Client::Configuration::Default()),
      httpClient_(QUrl(configuration_->BasePath())) {
  httpClient_.SetTimeout(std::chrono::milliseconds(configuration_->Timeout()));
}

ApiClient::ApiClient() : ApiClient(QString()) {}

// The null pointer selects the default configuration, whose base path is then replaced.
ApiClient::ApiClient(const QString& basePath) : ApiClient(std::shared_ptr<const IReadableConfiguration>()) {
  httpClient_.SetBaseAddress(QUrl(basePath.isEmpty() ? KivosApiUrl() : basePath));
}

QString ApiClient::KivosApiUrl() {
  return Platform::Settings::Text("BackendBaseUrl");
}

// Reads the timeout anew for each call, and overwrites a user agent that the caller put in the
// headers.
Platform::HttpResponse ApiClient::CallApi(ApiRequest request) {
  httpClient_.SetTimeout(std::chrono::milliseconds(configuration_->Timeout()));
  request.HeaderParams["User-Agent"] = configuration_->UserAgent();
  return httpClient_.Send(Prepare(request));
}

// Takes the request by value so that the coroutine owns it; the client itself must outlive the
// task.
Task<Platform::HttpResponse> ApiClient::CallApiAsync(ApiRequest request) {
  co_return co_await httpClient_.SendAsync(Prepare(request));
}

QString ApiClient::ParameterToString(const Parameter& value) const {
  if (const auto* time = std::get_if<QDateTime>(&value)) {
    const QString format = configuration_->DateTimeFormat();
    // The ISO constant serves as a marker and never reaches `toString`; other formats must be Qt
    // patterns.
    return format == Client::Configuration::kIso8601DateTimeFormat ? ToRoundTripText(*time) : time->toString(format);
  }
  if (const auto* list = std::get_if<QStringList>(&value)) return list->join(',');
  if (const auto* number = std::get_if<Decimal>(&value)) return number->ToString();
  if (const auto* text = std::get_if<QString>(&value)) return *text;
  return "";
}

// For "tags" with a and b, "multi" gives tags=a and tags=b, and other formats give tags="a,b". An
// empty list gives no pair in "multi", but one with an empty value otherwise.
QueryPairs ApiClient::ParameterToKeyValuePairs(const QString& collectionFormat, const QString& name,
                                               const Parameter& value) const {
  if (!IsCollection(value) || collectionFormat != "multi") return {{name, ParameterToString(value)}};
  QueryPairs pairs;
  for (const QString& element : std::get<QStringList>(value)) pairs.emplace_back(name, element);
  return pairs;
}

// The first JSON type wins, then the first type listed, and JSON again for an empty list.
QString ApiClient::SelectHeaderContentType(const QStringList& contentTypes) {
  const auto json = std::ranges::find_if(contentTypes, IsJsonMime);
  return json != contentTypes.end() ? *json : contentTypes.value(0, kJson);
}

std::optional<QString> ApiClient::SelectHeaderAccept(const QStringList& accepts) {
  if (accepts.isEmpty()) return std::nullopt;
  return accepts.contains(kJson, Qt::CaseInsensitive) ? kJson : accepts.join(',');
}

// Accepts "application/json; charset=utf-8" and "application/problem+json", but not "text/json".
bool ApiClient::IsJsonMime(const QString& mime) {
  static const QRegularExpression kJsonMime(R"(\A(application/json|[^;/ \t]+/[^;/ \t]+\+json)[ \t]*(;.*)?\z)",
                                            QRegularExpression::CaseInsensitiveOption);
  return kJsonMime.match(mime).hasMatch();
}

QByteArray ApiClient::ReadAsBytes(QIODevice& inputStream) {
  return inputStream.readAll();
}

// Without a separator both searches give -1, so the name is kept from index 0.
QString ApiClient::SanitizeFilename(const QString& filename) {
  return filename.mid(std::max(filename.lastIndexOf('/'), filename.lastIndexOf('\\')) + 1);
}

QVariant ApiClient::ConvertType(QVariant fromObject, QMetaType toObject) {
  if (!fromObject.convert(toObject)) throw Error(QString("The value cannot be converted to %1.").arg(toObject.name()));
  return fromObject;
}

QString ToRoundTripText(const QDateTime& time) {
  const int offset = time.offsetFromUtc();
  // `QTime` holds no negative time, so the sign is written apart: -19800 seconds gives "-05:30".
  const QString zone = time.timeSpec() == Qt::UTC
                           ? "Z"
                           : (offset < 0 ? '-' : '+') + QTime(0, 0).addSecs(std::abs(offset)).toString("HH:mm");
  // `QDateTime` stops at milliseconds, so four zeros fill up the seven decimals: .123 becomes
  // .1230000.
  return time.toString("yyyy-MM-dd'T'HH:mm:ss.zzz") + "0000" + zone;
}

}  // namespace Kivos::Services::Client
