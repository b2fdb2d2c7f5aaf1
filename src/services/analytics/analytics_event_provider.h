#pragma once

#include "services/analytics/analytics_labels.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_timer.h"

namespace Kivos::Services {

/// Listens on the bus and reports pages, clicks, sign-ins, saves, sales and, once a minute, what was
/// tried on. Whoever fires an event never waits for its report and never sees it fail.
///
/// The app gets no reliable chance to report its own end. So a quit record is rewritten in the
/// preferences as the user goes along, and the next start and sign-in carry it.
class AnalyticsEventProvider : public QObject, public IAnalyticsEventProvider {
 public:
  /// Adds the object "AnalyticsTimer" to the scene.
  explicit AnalyticsEventProvider(AnalyticsService& service);

  void SubscribeToEvents() override;
  /// Reports the pending try-ons and stops listening.
  virtual void Dispose();

 protected:
  virtual void Dispose(bool /*disposing*/) {}

 private:
  Task<> OnScreenView(QString screenName);
  Task<> OnApplicationStart();
  Task<> OnLoginResponse(QString error);
  Task<> OnAvatarSaved();
  Task<> OnSale(AnalyticsEventType type, QString productJson);
  Task<> OnTick();
  Task<> OnAssetClick(QString assetJson);
  Task<bool> OnCategoryClick(const QString& category);
  Task<bool> OnSubcategoryClick(const QString& subcategory);
  Task<> OnButtonClick(AnaltyicsButtonData button);

  Task<> ReportTryOns();
  Task<bool> SendClick(const AnaltyicsButtonData& button);
  Task<bool> Send(AnalyticsEventType type, const QString& payload);
  void StoreQuitRecord() const;

  AnalyticsService& service_;
  QStringList assetsTriedOn_;
  QPointer<AnalyticsTimer> analyticsTimer_;
  QString lastScreenLabel_;
  /// Who signed in last before this start; not the current user.
  const QString lastKnownUserId_;
  QString lastKnownAssetCategory_;
  const AnalyticsPageLabels analyticsPageLabels_;
  const AnalyticsButtonLabels analyticsButtonLabels_;
};

/// The app's provider, which adds nothing.
class KivosAnalyticsEventProvider final : public AnalyticsEventProvider {
 public:
  using AnalyticsEventProvider::AnalyticsEventProvider;
};

}  // namespace Kivos::Services
