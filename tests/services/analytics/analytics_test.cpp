/*
 * Fires application events on the bus and checks the log records that the analytics service sends
 * to the sandbox backend. Records are read strictly in order through a running count, so an event
 * that sent one record too many or too few would shift every later comparison. The clock is set to
 * a fixed moment and moves only when a test advances it, which makes times and session lengths
 * exact. Starting the service a second time within a test plays the part of the next run, which
 * reads what the last one left in the preferences.
 */
#include <QRegularExpression>

#include "avatar/uma_map.h"
#include "backend/api/wallet_api.h"
#include "platform/preferences.h"
#include "services/analytics/analytics_event_provider.h"
#include "services/store/store_product.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using namespace Testing;
namespace Preferences = Platform::Preferences;

QString Click(const QString& name, const QString& category = "", const QString& subcategory = "") {
  // The page name and the last known user are empty because the tests that use this neither show a
  // screen nor sign in.
  return QString(R"(ButtonClick {"button_category": "%1", "button_sub_category": "%2", "button_name": "%3", )"
                 R"("page_name": "", "last_known_user_id": ""})")
      .arg(category, subcategory, name);
}

class Analytics : public SandboxTest {
 protected:
  Analytics() {
    // This is 2027-01-15 08:00 UTC, so in any time zone the local date is matched by the pattern
    // that Next() replaces with "LOCAL".
    Engine::FrameLoop::Instance().SetUtcNow(QDateTime::fromSecsSinceEpoch(1'800'000'000));
    Context().Install<AccountService>();
  }

  static AnalyticsService& Start() {
    auto& service = Context().Install<AnalyticsService>(AnalyticsEventProviderType::KivosAnalyticsEventProvider);
    // One frame of zero length lets the service run its first step without moving the clock.
    StepFrames(1, 0s);
    return service;
  }

  /// The next record as "Kind payload": unescaped again, checked to be JSON, with "LOCAL" for local times.
  QString Next() {
    // The count goes up first, so the wait is for that many records in total and the new one sits
    // at index seen - 1.
    if (!Cloud.WaitForRequests("CreateLog", ++seen)) return "nothing";
    const auto log = Json::FromPropertyJson<Model::Log>(Cloud.Requests("CreateLog").at(seen - 1).Body);
    QString payload = QString(*log.Value).replace(QRegularExpression(R"(\\(.))"), R"(\1)");
    // Throws on malformed JSON and so fails the test. An empty payload is let through, as a
    // cancelled sale may carry none.
    if (!payload.isEmpty()) Json::Value::Parse(payload);
    payload.replace(QRegularExpression(R"(2027-01-1\dT\d\d:\d\d:\d\d\.\d{7}[+-]\d\d:\d\d)"), "LOCAL");
    return log.Name->mid(QString("Analytics.").size()) + ' ' + payload;
  }

  template <class... Payload>
  QString Report(QStringView event, const Payload&... payload) {
    // The event must send exactly one record before the next is fired, or Next() returns a
    // neighbour's.
    Context().EventBus().Fire(event, payload...);
    return Next();
  }

  QString TryOn(const QString& id) {
    // What comes back is the button click. The try-on itself is gathered by the service and goes
    // out later with the timer.
    return Report(EventTypes::AtelixAssetButtonClick, Json::ToFieldJson(Models::IndexAsset{id, "name", "hat"}));
  }

  std::size_t seen = 0;
};

TEST_F(Analytics, AValueIsEscapedTwiceOnTheWire) {
  AnalyticsService& service = Start();
  EXPECT_TRUE(Await(service.LogEvent(AnalyticsService::GetEventData(AnalyticsEventType::AssetTryOn, "\"\\/\n", true))));
  EXPECT_EQ(Cloud.Requests().back().Body, R"({"name":"Analytics.AssetTryOn","value":"\\\"\\\\\\/\n"})");
  service.AnalyticsEnabled = false;
  EXPECT_FALSE(Await(service.LogEvent({AnalyticsEventType::AppQuit})));
}

TEST_F(Analytics, TheNextRunReportsHowTheLastOneEnded) {
  Start();
  EXPECT_EQ(Report(EventTypes::ApplicationStart),
            R"(AppStart {"epoch_time": "1800000000", "local_date_time": "LOCAL", "message": "Application Start", )"
            R"("last_known_user_id": "", "last_session_quit_data": null})");
  const Account ada = SignIn(Cloud.AddUser());
  // Ten frames of a quarter second: the epoch time shows whole seconds, 1800000002, while the
  // session length keeps its fraction, 2.5.
  Advance(2.5s, 0.25s);
  // HomeScreen is reported as "lobby", whereas ProductViewScreen further down keeps its own name.
  EXPECT_EQ(Report(EventTypes::ScreenView, QString("HomeScreen")),
            R"(AppScreenView {"page_name": "lobby", "last_known_user_id": ""})");

  const QString time = R"({"epoch_time": "1800000002", "local_date_time": "LOCAL", )";
  const QString quit =
      R"("last_session_quit_data": )" + time + R"("session_time_seconds": "2.5", "last_page_name": "lobby" }})";
  // A login response with a text is reported with that text, and an empty one as a success.
  EXPECT_EQ(Report(EventTypes::UserLoginResponse, QString("no \"such\"\nuser")),
            "AppLogin " + time + R"("message": "no \"such\"\nuser", )" + quit);
  EXPECT_EQ(Report(EventTypes::UserLoginResponse, QString()),
            "AppLogin " + time + R"("message": "Login Success", )" + quit);
  EXPECT_TRUE(Cloud.Requests().back().Body.contains(ada.UserId.toUtf8()));
  // The id is stored some time after the login record was sent. The second start must not come
  // before that, and the frozen clock keeps the expected times valid meanwhile.
  ASSERT_TRUE(WaitUntil([&] { return Preferences::GetString("LastKnownUserId") == ada.UserId; }, Clock::Frozen));

  Start();
  EXPECT_EQ(
      Report(EventTypes::ApplicationStart),
      "AppStart " + time + R"("message": "Application Start", "last_known_user_id": ")" + ada.UserId + "\", " + quit);
  EXPECT_TRUE(
      Report(EventTypes::ScreenView, QString("ProductViewScreen")).contains(R"("page_name": "ProductViewScreen")"));
}

TEST_F(Analytics, EachButtonIsReportedByItsNameAndNeverItsPayload) {
  using namespace EventTypes;
  Start();
  const std::pair<QStringView, const char*> kPlain[] = {
      {WelcomeNextButtonClick, "create"},
      {WelcomeLoginButtonClick, "login"},
      {SignUpNextButtonClick, "next"},
      {UserLoginRequest, "next"},
      {BaseLoginResendConfCode, "resend_code"},
      {ResendConfirmationCode, "next"},
      {ConfirmationBackButtonClick, "back"},
      {GenderFemaleButtonClick, "female"},
      {GenderNonBinaryButtonClick, "non_binary"},
      {GenderMaleButtonClick, "male"},
      {ForgotPasswordNext, "next"},
      {ForgotPasswordBackButton, "back"},
      {HomeLogOut, "logout"},
      {DiscordButtonClick, "discord"},
      {CameraSaveButtonClick, "camera_roll"},
      {ShopButtonClick, "shop"},
      {GifsButtonClick, "giphy"},
      {EditButtonClick, "edit"},
      {SaveAvatar, "save"},
      {AtelixSaveConfirm, "exit"},
      {AtelixReturnHomeWithoutSaving, "exit"},
      {AtelixUndoLastChange, "undo"},
      {BaseLoginPhoneButtonClick, "set_input_mode_phone"},
      {BaseLoginEmailButtonClick, "set_input_mode_email"},
  };
  for (const auto& [event, name] : kPlain) EXPECT_EQ(Report(event), Click(name));
  // The whole record is compared, so a confirmation code or birth date that slipped into it would
  // fail the test.
  EXPECT_EQ(Report(SendConfirmationCode, QString("123456")), Click("next"));
  EXPECT_EQ(Report(BirthdayNextButtonClick, QString("1990-01-01")), Click("next"));
  EXPECT_EQ(Report(SignUpBackButtonClick, QString("SignUpScreen")), Click("back"));
  EXPECT_EQ(Report(UserLoginForgottenPassword, 1.0F), Click("forgot_password"));

  // The category is put in lower case and remembered: the two checks below expect "tops" although
  // their events do not name it, so the order matters.
  EXPECT_EQ(Report(AtelixCategoryButtonClick, QString("Tops")), Click("tops", "tops"));
  EXPECT_EQ(Report(AtelixSubCategoryButtonClick, QString("Hoodie")), Click("Hoodie", "tops", "Hoodie"));
  // The subcategory comes from the asset, "hat", and not from the "Hoodie" chosen before.
  EXPECT_EQ(TryOn("id"), Click("name", "tops", "hat"));
}

TEST_F(Analytics, SavesAndSalesCarryTheirRecords) {
  Start();
  const auto definition = Models::KivosAvatarDefinition::FromJson(R"({"BodyTypeLabel":"male"})");
  Context().UmaMap().PreselectedAvatarDefinition = definition;
  EXPECT_EQ(Report(EventTypes::SaveAvatarComplete), "RuzoduDave " + definition->ToJson());

  const QString sparse = R"({"Title": "A \"hat\""})";
  // The product is read and written again, so the record has the form ToJson() gives it and not
  // the sparse text that was fired.
  EXPECT_EQ(Report(EventTypes::AssetPurchasedSetItem, sparse), "AssetSale " + StoreProduct::FromJson(sparse).ToJson());
  // A product that cannot be read still sends its record, with an empty payload, and the parse
  // error is logged.
  EXPECT_EQ(Report(EventTypes::AssetPurchasedCancel, QString("{")), "AssetSaleCancel ");
  EXPECT_TRUE(Log.Contains("Invalid JSON"));
}

TEST_F(Analytics, TryOnsGoOutEachMinuteAndNoneIsLost) {
  AnalyticsService& service = Start();
  // A minute without try-ons must send no record, or the reads below would be one behind.
  Advance(60s, 0.25s);
  EXPECT_TRUE(Preferences::GetString("ApplicationQuitData").contains(R"("session_time_seconds": "60")"));

  TryOn("a");
  TryOn("a");
  Cloud.Break("CreateLog", {.Answer = {500}, .Times = 1});
  Advance(60s, 0.25s);
  EXPECT_EQ(Next(), R"(AssetTryOn {"assets" : [ "a", "a" ] })");
  // The failure has to be handled before the next tick, so that both try-ons are back in the list
  // when it is sent.
  ASSERT_TRUE(WaitUntil([&] { return Log.Contains("Error calling CreateLog: 500"); }, Clock::Frozen));

  TryOn("b\"");
  Cloud.Break("CreateLog", {.What = Fault::Kind::Stall, .Times = 1});
  // The two failed entries come again, duplicates kept and in their old order, ahead of the new
  // one.
  EXPECT_EQ(Report(EventTypes::AnalyticsTimerEvent), R"(AssetTryOn {"assets" : [ "a", "a", "b\"" ] })");
  // An empty payload sends no click record but still counts as a try-on, under a placeholder id.
  Context().EventBus().Fire(EventTypes::AtelixAssetButtonClick, QString());
  Cloud.Restore();

  // Disposing sends what has been gathered without waiting for a tick.
  dynamic_cast<AnalyticsEventProvider&>(service.Provider()).Dispose();
  EXPECT_EQ(Next(), R"(AssetTryOn {"assets" : [ "ASSET_IS_NULL" ] })");
}

TEST_F(Analytics, TheTimerTicksOnceAMinuteCountedFromItsOwnStart) {
  int ticks = 0;
  const QObject listener;
  Context().EventBus().Subscribe(EventTypes::AnalyticsTimerEvent, &listener, [&] { ++ticks; });
  // Time that passes before the start must not count: a timer running since then would tick after
  // 50 seconds instead of 60.
  Advance(10s, 0.25s);
  Start();
  // The totals since the start are 59.75, 60, 119.75 and 120 seconds, so each tick is checked just
  // before and at its minute.
  const std::pair<Engine::Seconds, int> kSteps[] = {{59.75s, 0}, {0.25s, 1}, {59.75s, 1}, {0.25s, 2}};
  for (const auto& [duration, expected] : kSteps) {
    Advance(duration, 0.25s);
    EXPECT_EQ(ticks, expected);
  }
  EXPECT_TRUE(Preferences::GetString("ApplicationQuitData").contains(R"("session_time_seconds": "120")"));
}

TEST_F(Analytics, AStalledLogHoldsUpNoOtherRequest) {
  const Account ada = SignIn(Cloud.AddUser());
  Start();
  Cloud.Stall("CreateLog");
  for (int click = 0; click < 20; ++click) Context().EventBus().Fire(EventTypes::ShopButtonClick);
  // Six unanswered logs are under way when the wallet is asked, so its answer shows that they do
  // not use up what other requests need.
  ASSERT_TRUE(Cloud.WaitForRequests("CreateLog", 6));
  EXPECT_EQ(Await(Api::WalletApi().GetWalletAsync(ada.UserId))->Coins, Decimal(500));
  EXPECT_TRUE(Log.Errors().isEmpty()) << "the wallet got through only because the logs timed out";
}

}  // namespace
}  // namespace Kivos::Services
