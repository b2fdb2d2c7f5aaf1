#pragma once

#include <memory>

#include "backend/api/log_api.h"

namespace Kivos::Services {

class AccountService;

/// The kinds of usage event. Their names are part of the records' names.
enum class AnalyticsEventType {
  AppStart = 1,
  AppQuit,
  AppScreenView,
  AppFocus,
  AppLogin,
  RuzoduDave,  ///< The avatar was saved.
  AssetTryOn,
  AssetSale,
  AssetSaleCancel,
  ButtonClick,
  SaveToCamera,
};

enum class AnalyticsEventProviderType { KivosAnalyticsEventProvider };

/// One usage event, ready to send.
struct AnalyticsData {
  AnalyticsEventType EventType{};
  std::optional<QString> Data;
};

/// Turns what happens in the app into usage events.
class IAnalyticsEventProvider {
 public:
  virtual ~IAnalyticsEventProvider() = default;
  virtual void SubscribeToEvents() = 0;
};

/// Sends each usage event to the backend as one log record, at once. Nothing is queued or retried,
/// and no request that the user waits for ever stands behind one of these. Main thread only.
class AnalyticsService : public QObject {
 public:
  /// Makes the provider and sets it listening. Needs the context's event bus and account service.
  explicit AnalyticsService(AnalyticsEventProviderType providerType);

  bool AnalyticsEnabled = false;

  static AnalyticsData GetEventData(AnalyticsEventType eventType, std::optional<QString> data, bool escapeData);
  /// Puts a backslash before each double quote, backslash and slash, as the backend's reader expects.
  static QString EscapeStringValue(const QString& value);

  /// True when the backend stored the record with its value. Fails as `LogApi` does.
  Task<bool> LogEvent(AnalyticsData sendData);

  IAnalyticsEventProvider& Provider() const { return *analyticsEventProvider_; }

 private:
  Api::LogApi logApi_;
  AccountService& accountService_;
  std::unique_ptr<IAnalyticsEventProvider> analyticsEventProvider_;
};

}  // namespace Kivos::Services
