#include <QProcess>
#include <QTest>

#include "app/program.h"
#include "backend/client/configuration.h"
#include "embed/embedded_app.h"
#include "engine/runtime/scene_manager.h"
#include "platform/settings.h"
#include "services/accounts/account_service.h"
#include "support/test_sandbox.h"
#include "ui/framework/screen_service.h"
#include "ui/library/mock_library_login.h"

namespace Kivos::Library {
namespace {

using namespace Testing;
namespace Settings = Platform::Settings;

const QString kDefinition = R"({"BodyTypeLabel":"female","Clothes":[]})";

class LibraryMode : public RuntimeTest {
 protected:
  LibraryMode() { cloud.Stall("GetCloset"); }  // Keeps the app on the preload screen.

  QString Login(const Account& user) const { return SDKPartnerLibraryCredentials{user.UserId, user.RefreshToken, hostKey}.ToJson(); }

  void Open(const QString& scene = kLoaderScene) {
    program.emplace(Core::AppMode::Game, scene);
    Engine::SceneManager::Instance().SceneLoaded.Add(&listener, [this](const QString& loaded) {
      if (loaded != "Main") return;
      Context().EventBus().Subscribe(EventTypes::LoadAvatar, &listener, [this](const QString& json) { loadedAvatars << json; });
    });
  }

  static QString Screen() {
    const auto* context = Core::KivosAppContext::Instance();
    const auto* screens = context ? context->Find<UI::ScreenService>() : nullptr;
    return screens ? screens->CurrentScreenName() : "";
  }
  static bool Reaches(const QString& screen) { return WaitUntil([&] { return Screen() == screen; }); }
  static bool LoggedIn() { return Context().StateManager().HasState(StateNames::UserLoggedIn); }

  TestSandbox cloud{KIVOS_PACK_DIR};
  const Account ada = cloud.AddUser();
  const QString hostKey = Settings::Text("PlaceholderApiKey");
  QObject listener;
  QStringList loadedAvatars;
  std::optional<App::Program> program;
};

TEST_F(LibraryMode, AHostsUserGoesStraightToTheirAvatar) {
  cloud.AddAvatar(ada.UserId, "female", kDefinition);
  Open();
  const Client* first = Client::Instance();
  Engine::SceneManager::Instance().LoadNow(kLoaderScene);
  StepFrames();
  EXPECT_EQ(Engine::RunningComponents<Client>(), std::vector{Client::Instance()});
  EXPECT_EQ(Client::Instance(), first);

  Client::Instance()->LoadApiSdkPartnerLogin(Login(ada));
  ASSERT_TRUE(Reaches(ScreenNames::PreloadAssetsScreen));
  EXPECT_EQ(loadedAvatars, QStringList(kDefinition));
  EXPECT_TRUE(LoggedIn());
  EXPECT_TRUE(Context().AccountService().HasSDKPartnerProvidedUserId());
  EXPECT_EQ(cloud.Requests("GetRuzodud").at(0).Header("x-api-key"), hostKey);
}

TEST_F(LibraryMode, ABadLoginLeavesTheAppOnItsOwnFirstScreen) {
  Open();
  const auto expectFailure = [&](const QString& credentials, const char* logged) {
    Log.Clear();
    Client::Instance()->LoadApiSdkPartnerLogin(credentials);
    ASSERT_TRUE(WaitUntil([&] { return Log.Contains(logged); }));
    ASSERT_TRUE(Reaches(ScreenNames::WelcomeScreen));
    EXPECT_FALSE(LoggedIn());
    EXPECT_FALSE(Context().AccountService().IsUserSignedIn());
    EXPECT_FALSE(Log.Contains("s3cret"));
  };
  expectFailure(R"({"refreshToken":"s3cret)", "credentials cannot be read");
  expectFailure(Login({.UserId = ada.UserId, .RefreshToken = "s3cret"}), "Invalid Refresh Token");
  cloud.Drop("Identity.InitiateAuth");
  expectFailure(Login(ada), "cannot be signed in");
  EXPECT_TRUE(cloud.Requests("GetRuzodud").empty());
}

TEST_F(LibraryMode, TheLastUserIsLoadedOnceAndNeverForSomebodyElse) {
  cloud.AddAvatar(ada.UserId, "female", kDefinition);
  Core::KivosAppStateManager::Instance().SetPermanentState(StateNames::UserToken, ada.RefreshToken);
  Open();
  Client::Instance()->LoadApiSdkPartnerLogin(Login(ada));
  ASSERT_TRUE(Reaches(ScreenNames::PreloadAssetsScreen));
  ASSERT_TRUE(WaitUntil([] { return Context().AccountService().HasSDKPartnerProvidedUserId(); }));
  EXPECT_EQ(cloud.Requests("GetRuzodud").size(), 1U);

  const Account bo = cloud.AddUser("bo@example.com");
  Client::Instance()->LoadApiSdkPartnerLogin(Login(bo));
  ASSERT_TRUE(Reaches(ScreenNames::GenderScreen));
  EXPECT_EQ(Context().AccountService().KivosUserId(), bo.UserId);
  EXPECT_FALSE(Context().StateManager().HasState(StateNames::UserToken));
}

TEST_F(LibraryMode, PicturesOfTheMockPanelWhoseButtonsPlayTheHost) {
  Settings::Set("MockLoginUserId", ada.UserId);
  Settings::Set("MockLoginRefreshToken", ada.RefreshToken);
  const std::pair<const char*, QString> kCases[] = {{"launchAtelixButton", ScreenNames::WelcomeScreen},
                                                    {"launchAtelixTessaroButton", ScreenNames::GenderScreen}};
  for (const auto& [button, screen] : kCases) {
    Open(kMockLoginScene);
    QQuickWindow* window = Engine::Display::Instance()->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 120'000));
    StepFrames();
    const QImage picture = window->grabWindow();
    if (qEnvironmentVariableIsSet("KIVOS_SCREENS_DIR")) picture.save(qEnvironmentVariable("KIVOS_SCREENS_DIR") + "/mock-login.png");

    const QQuickItem* panel = window->contentItem()->childItems().back()->childItems().at(0);
    EXPECT_FALSE(panel->property("refreshTokenText").value<QObject*>()->property("text").toString().contains(ada.RefreshToken));
    const auto* item = panel->property(button).value<QQuickItem*>();
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());

    ASSERT_TRUE(Reaches(screen));
    EXPECT_EQ(Services::Client::Configuration::Default()->DefaultHeader().at("x-api-key"), hostKey);
    EXPECT_TRUE(Engine::RunningComponents<MockLibraryLogin>().empty());
    program.reset();
  }
}

TEST_F(LibraryMode, AHostCanCloseTheAppAndOpenItAgain) {
  for (int round = 0; round < 2; ++round) {
    EmbeddedApp app({.SettingsFile = cloud.WriteSettings()});
    EXPECT_THROW(EmbeddedApp({.SettingsFile = cloud.WriteSettings()}), std::runtime_error);
    app.Load(std::nullopt);
    ASSERT_TRUE(Reaches(ScreenNames::WelcomeScreen));
    EXPECT_TRUE(app.Window().isVisible());
  }
}

TEST_F(LibraryMode, TheExampleHostRunsTheApp) {
  QProcess host;
  host.setProcessChannelMode(QProcess::ForwardedChannels);
  host.start(KIVOS_BIN_DIR "/kivos-example-host", {cloud.WriteSettings(), TempPath("host"), "login"});
  host.write(Login(ada).toUtf8() + '\n');

  const auto reportsTheGenderScreen = [&](const Sandbox::Request& log) { return log.Body.contains("gender") && log.Body.contains(ada.UserId.toUtf8()); };
  EXPECT_TRUE(WaitUntil([&] { return host.state() == QProcess::NotRunning || std::ranges::any_of(cloud.Requests("CreateLog"), reportsTheGenderScreen); }));
  EXPECT_EQ(host.state(), QProcess::Running);
  host.terminate();
  host.waitForFinished();
}

}  // namespace
}  // namespace Kivos::Library
