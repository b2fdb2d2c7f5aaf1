/*
 * Sends usage events to the backend's log API, each as one record of user id, event name and text.
 * Building the service also subscribes its provider, and only then does `AnalyticsEnabled` go up;
 * `LogEvent` looks at that flag before anything else. `GetEventData` prepares what `LogEvent`
 * takes.
 */
#include "services/analytics/analytics_service.h"

#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "services/analytics/analytics_event_provider.h"

namespace Kivos::Services {
namespace {

QString RecordName(AnalyticsEventType type) {
  // The names stand in the enum's order, which starts at 1: `AppQuit` is 2 and takes index 1. The
  // 0 of a default `AnalyticsData` wraps round to a huge index, and `at` throws.
  constexpr std::array kNames{"AppStart",   "AppQuit",   "AppScreenView",   "AppFocus",    "AppLogin",    "RuzoduDave",
                              "AssetTryOn", "AssetSale", "AssetSaleCancel", "ButtonClick", "SaveToCamera"};
  return QString("Analytics.") + kNames.at(static_cast<std::size_t>(type) - 1);
}

std::unique_ptr<IAnalyticsEventProvider> CreateProvider(AnalyticsEventProviderType type, AnalyticsService& service) {
  switch (type) {
    case AnalyticsEventProviderType::KivosAnalyticsEventProvider:
      return std::make_unique<KivosAnalyticsEventProvider>(service);
  }
  throw Error("There is no such analytics provider.");
}

}  // namespace

AnalyticsService::AnalyticsService(AnalyticsEventProviderType providerType)
    : accountService_(Context().AccountService()), analyticsEventProvider_(CreateProvider(providerType, *this)) {
  analyticsEventProvider_->SubscribeToEvents();
  AnalyticsEnabled = true;
}

AnalyticsData AnalyticsService::GetEventData(AnalyticsEventType eventType, std::optional<QString> data,
                                             bool escapeData) {
  if (data && escapeData) data = EscapeStringValue(*data);
  return {eventType, std::move(data)};
}

QString AnalyticsService::EscapeStringValue(const QString& value) {
  // Backslashes go first, or those added for quotes and slashes would be doubled.
  return QString(value).replace('\\', R"(\\)").replace('"', R"(\")").replace('/', R"(\/)");
}

Task<bool> AnalyticsService::LogEvent(AnalyticsData sendData) {
  if (!AnalyticsEnabled) co_return false;
  const std::optional<Model::Log> stored = co_await logApi_.CreateLogAsync(
      Model::Log{accountService_.KivosUserId(), RecordName(sendData.EventType), sendData.Data.value_or("")});
  // No answer object, or one without a value, counts as not stored.
  co_return stored.value_or(Model::Log{}).Value.has_value();
}

}  // namespace Kivos::Services
