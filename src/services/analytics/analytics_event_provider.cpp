#include "services/analytics/analytics_event_provider.h"

#include <QLocale>

#include "avatar/uma_map.h"
#include "core/app_context.h"
#include "engine/runtime/game_object.h"
#include "models/asset_index.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "services/accounts/account_service.h"
#include "services/analytics/analytics_payloads.h"
#include "services/store/store_product.h"

namespace Kivos::Services {
namespace {

namespace Preferences = Platform::Preferences;
using enum AnalyticsEventType;

/// What a button's event carries. It is never reported: it may be a code or a birthday.
enum class Payload { None, Text, Number };

struct ButtonEvent {
  QStringView Name;
  Payload Carries = Payload::None;
  QStringView ReportedAs = Name;
};

constexpr ButtonEvent kButtonEvents[] = {
    {EventTypes::WelcomeNextButtonClick},
    {EventTypes::WelcomeLoginButtonClick},
    {EventTypes::SignUpNextButtonClick},
    {EventTypes::UserLoginRequest},
    {EventTypes::BaseLoginResendConfCode},
    {EventTypes::SendConfirmationCode, Payload::Text},
    {EventTypes::ResendConfirmationCode, Payload::None, EventTypes::SendConfirmationCode},
    {EventTypes::ConfirmationBackButtonClick},
    {EventTypes::BirthdayNextButtonClick, Payload::Text},
    {EventTypes::GenderFemaleButtonClick},
    {EventTypes::GenderNonBinaryButtonClick},
    {EventTypes::GenderMaleButtonClick},
    {EventTypes::SignUpBackButtonClick, Payload::Text},
    {EventTypes::UserLoginForgottenPassword, Payload::Number},
    {EventTypes::ForgotPasswordNext},
    {EventTypes::ForgotPasswordBackButton},
    {EventTypes::HomeLogOut},
    {EventTypes::DiscordButtonClick},
    {EventTypes::CameraSaveButtonClick},
    {EventTypes::ShopButtonClick},
    {EventTypes::GifsButtonClick},
    {EventTypes::EditButtonClick},
    {EventTypes::SaveAvatar},
    {EventTypes::AtelixSaveConfirm},
    {EventTypes::AtelixReturnHomeWithoutSaving, Payload::None, EventTypes::AtelixSaveConfirm},
    {EventTypes::AtelixUndoLastChange},
    {EventTypes::BaseLoginPhoneButtonClick},
    {EventTypes::BaseLoginEmailButtonClick},
};

constexpr float kLogIntervalSeconds = 60;

QString StoredQuitRecord() {
  return Preferences::GetString(UserPreferenceKeys::ApplicationQuitData);
}

/// What `write` gives; or, with its error logged, `fallback`.
template <class Write>
QString TextOr(const QString& fallback, Write write) {
  try {
    return write();
  } catch (const Json::JsonError& error) {
    LogError(error.Message());
    return fallback;
  }
}

}  // namespace

AnalyticsEventProvider::AnalyticsEventProvider(AnalyticsService& service)
    : service_(service),
      analyticsTimer_(&Engine::GameObject::Create("AnalyticsTimer").AddComponent<AnalyticsTimer>(Context().EventBus())),
      lastKnownUserId_(Preferences::GetString(UserPreferenceKeys::LastKnownUserId)) {
  analyticsTimer_->LogIntervalSeconds = kLogIntervalSeconds;
}

void AnalyticsEventProvider::SubscribeToEvents() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::ScreenView, this, [this](const QString& name) { Forget(OnScreenView(name)); });
  bus.Subscribe(EventTypes::ApplicationStart, this, [this] { Forget(OnApplicationStart()); });
  bus.Subscribe(EventTypes::UserLoginResponse, this, [this](const QString& error) { Forget(OnLoginResponse(error)); });
  bus.Subscribe(EventTypes::SaveAvatarComplete, this, [this] { Forget(OnAvatarSaved()); });
  bus.Subscribe(EventTypes::AssetPurchasedSetItem, this,
                [this](const QString& json) { Forget(OnSale(AssetSale, json)); });
  bus.Subscribe(EventTypes::AssetPurchasedCancel, this,
                [this](const QString& json) { Forget(OnSale(AssetSaleCancel, json)); });
  bus.Subscribe(EventTypes::AnalyticsTimerEvent, this, [this] { Forget(OnTick()); });
  bus.Subscribe(EventTypes::AtelixAssetButtonClick, this, [this](const QString& json) { Forget(OnAssetClick(json)); });
  bus.Subscribe(EventTypes::AtelixCategoryButtonClick, this,
                [this](const QString& name) { Forget(OnCategoryClick(name)); });
  bus.Subscribe(EventTypes::AtelixSubCategoryButtonClick, this,
                [this](const QString& name) { Forget(OnSubcategoryClick(name)); });

  for (const ButtonEvent& event : kButtonEvents) {
    const auto report = [this, button = analyticsButtonLabels_.Labels.at(event.ReportedAs.toString())] {
      Forget(OnButtonClick(button));
    };
    switch (event.Carries) {
      case Payload::None:
        bus.Subscribe(event.Name, this, report);
        break;
      case Payload::Text:
        bus.Subscribe(event.Name, this, [report](const QString& /*text*/) { report(); });
        break;
      case Payload::Number:
        bus.Subscribe(event.Name, this, [report](float /*number*/) { report(); });
        break;
    }
  }
}

void AnalyticsEventProvider::Dispose() {
  Forget(ReportTryOns());
  Context().EventBus().UnsubscribeAll(this);
  Dispose(true);
}

Task<> AnalyticsEventProvider::OnScreenView(QString screenName) {
  const auto label = analyticsPageLabels_.Labels.find(screenName);
  lastScreenLabel_ = label == analyticsPageLabels_.Labels.end() ? screenName : label->second;
  StoreQuitRecord();
  co_await Send(AppScreenView, AnalyticsPayloads::PageView(lastScreenLabel_, lastKnownUserId_));
}

Task<> AnalyticsEventProvider::OnApplicationStart() {
  co_await Send(AppStart, AnalyticsPayloads::Start(lastKnownUserId_, StoredQuitRecord()));
}

Task<> AnalyticsEventProvider::OnLoginResponse(QString error) {
  co_await Send(AppLogin, AnalyticsPayloads::SignIn(error.isEmpty() ? "Login Success" : error, StoredQuitRecord()));
  Preferences::SetString(UserPreferenceKeys::LastKnownUserId, Context().AccountService().KivosUserId().value_or(""));
}

Task<> AnalyticsEventProvider::OnAvatarSaved() {
  const Models::AvatarDefinitionPtr definition = Context().UmaMap().PreselectedAvatarDefinition;
  co_await Send(RuzoduDave, definition ? definition->ToJson() : "");
}

Task<> AnalyticsEventProvider::OnSale(AnalyticsEventType type, QString productJson) {
  co_await Send(type, TextOr("", [&] { return StoreProduct::FromJson(productJson).ToJson(); }));
}

Task<> AnalyticsEventProvider::OnTick() {
  const Task<> report = ReportTryOns();
  StoreQuitRecord();
  co_await report;
}

Task<> AnalyticsEventProvider::OnAssetClick(QString assetJson) {
  assetsTriedOn_ << TextOr("ASSET_IS_NULL", [&] {
    const auto asset = Json::FromFieldJson<std::optional<Models::IndexAsset>>(assetJson);
    return asset ? asset->Guid : "ASSET_IS_NULL";
  });
  try {
    const auto asset = Json::FromFieldJson<Models::IndexAsset>(assetJson);
    co_await SendClick(
        {EventTypes::AtelixAssetButtonClick.toString(), asset.AssetName, lastKnownAssetCategory_, asset.Subcategory});
  } catch (const Error& error) {
    LogError(error.Message());
  }
  StoreQuitRecord();
}

Task<bool> AnalyticsEventProvider::OnCategoryClick(const QString& category) {
  lastKnownAssetCategory_ = QLocale().toLower(category);
  return SendClick(
      {EventTypes::AtelixCategoryButtonClick.toString(), lastKnownAssetCategory_, lastKnownAssetCategory_, ""});
}

Task<bool> AnalyticsEventProvider::OnSubcategoryClick(const QString& subcategory) {
  return SendClick(
      {EventTypes::AtelixSubCategoryButtonClick.toString(), subcategory, lastKnownAssetCategory_, subcategory});
}

Task<> AnalyticsEventProvider::OnButtonClick(AnaltyicsButtonData button) {
  co_await SendClick(button);
  StoreQuitRecord();
}

Task<> AnalyticsEventProvider::ReportTryOns() {
  // Taken out first, so that what is tried on meanwhile is neither lost nor reported twice.
  const QStringList reported = std::exchange(assetsTriedOn_, {});
  if (reported.isEmpty()) co_return;
  try {
    co_await Send(AssetTryOn, AnalyticsPayloads::TryOns(reported));
  } catch (const Error&) {
    assetsTriedOn_ = reported + assetsTriedOn_;
    throw;
  }
}

Task<bool> AnalyticsEventProvider::SendClick(const AnaltyicsButtonData& button) {
  return Send(ButtonClick, AnalyticsPayloads::ButtonClick(button, lastScreenLabel_, lastKnownUserId_));
}

Task<bool> AnalyticsEventProvider::Send(AnalyticsEventType type, const QString& payload) {
  return service_.LogEvent(AnalyticsService::GetEventData(type, payload, true));
}

void AnalyticsEventProvider::StoreQuitRecord() const {
  const float seconds = analyticsTimer_ ? analyticsTimer_->ElapsedTimeseconds() : 0;
  Preferences::SetString(UserPreferenceKeys::ApplicationQuitData, AnalyticsPayloads::Quit(seconds, lastScreenLabel_));
}

}  // namespace Kivos::Services
