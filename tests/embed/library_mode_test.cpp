/*
 * Plays a host program that opens the app as a library and signs its own user in with a user id, a
 * refresh token and an API key. Most tests launch the app in this process against the simulated
 * cloud, pass credentials to the Client and wait for the screen that follows. The later ones go
 * through the mock login panel, the EmbeddedApp wrapper and a separate example process. Requests
 * seen by the cloud and the log show what happened behind the screens.
 */
#include "backend/client/configuration.h"
#include "embed/embedded_app.h"
#include "engine/runtime/scene_manager.h"
#include "platform/settings.h"
#include "services/accounts/account_service.h"
#include "support/child_process.h"
#include "support/journey.h"
#include "ui/library/mock_library_login.h"

namespace Kivos::Library {
namespace {

using namespace Testing;
namespace Settings = Platform::Settings;

const QString kDefinition = R"({"BodyTypeLabel":"female","Clothes":[]})";

class LibraryMode : public Journey {
 protected:
  // The member initializers below run before this body, so ada's account already exists when the
  // stall is set.
  LibraryMode() { Cloud.Stall("GetCloset"); }  // Keeps the app on the preload screen.

  QString Login(const Account& user) const {
    return SDKPartnerLibraryCredentials{user.UserId, user.RefreshToken, hostKey}.ToJson();
  }

  // Listens for avatars from the moment the Main scene has loaded; the loader scene's own load is
  // passed over. Call it before signing in, or the LoadAvatar event may be missed.
  void Open() {
    Launch(kLoaderScene);
    Engine::SceneManager::Instance().SceneLoaded.Add(&listener, [this](const QString& loaded) {
      if (loaded != "Main") return;
      Context().EventBus().Subscribe(EventTypes::LoadAvatar, &listener,
                                     [this](const QString& json) { loadedAvatars << json; });
    });
  }

  static bool LoggedIn() { return Context().StateManager().HasState(StateNames::UserLoggedIn); }

  const Account ada = Cloud.AddUser();
  const QString hostKey = Settings::Text("PlaceholderApiKey");
  QObject listener;
  QStringList loadedAvatars;
};

TEST_F(LibraryMode, AHostsUserGoesStraightToTheirAvatar) {
  Cloud.AddAvatar(ada.UserId, "female", kDefinition);
  Open();
  const Client* first = Client::Instance();
  // Loading the loader scene a second time must not leave a second Client behind, nor replace the
  // first.
  Engine::SceneManager::Instance().LoadNow(kLoaderScene);
  StepFrames();
  EXPECT_EQ(Engine::RunningComponents<Client>(), std::vector{Client::Instance()});
  EXPECT_EQ(Client::Instance(), first);

  Client::Instance()->LoadApiSdkPartnerLogin(Login(ada));
  WaitForScreen(ScreenNames::PreloadAssetsScreen);
  // The whole list is compared, so an avatar loaded twice would fail here too.
  EXPECT_EQ(loadedAvatars, QStringList(kDefinition));
  EXPECT_TRUE(LoggedIn());
  EXPECT_TRUE(Context().AccountService().HasSDKPartnerProvidedUserId());
  EXPECT_EQ(Cloud.Requests("GetRuzodud").at(0).Header("x-api-key"), hostKey);
}

TEST_F(LibraryMode, ABadLoginLeavesTheAppOnItsOwnFirstScreen) {
  Open();
  const auto expectFailure = [&](const QString& credentials, const char* logged) {
    // The log was cleared just before, so a message from an earlier case cannot end this wait.
    Log.Clear();
    Client::Instance()->LoadApiSdkPartnerLogin(credentials);
    ASSERT_TRUE(WaitUntil([&] { return Log.Contains(logged); }));
    WaitForScreen(ScreenNames::WelcomeScreen);
    EXPECT_FALSE(LoggedIn());
    EXPECT_FALSE(Context().AccountService().IsUserSignedIn());
    // The texts below carry this word as the refresh token, so finding it would mean that a failed
    // login writes the token to the log.
    EXPECT_FALSE(Log.Contains("s3cret"));
  };
  // The JSON breaks off inside the token, before its closing quote and brace.
  expectFailure(R"({"refreshToken":"s3cret)", "credentials cannot be read");
  expectFailure(Login({.UserId = ada.UserId, .RefreshToken = "s3cret"}), "Invalid Refresh Token");
  Cloud.Drop("Identity.InitiateAuth");
  expectFailure(Login(ada), "cannot be signed in");
  // Covers all three failures: none of them got as far as asking for user data.
  EXPECT_TRUE(Cloud.Requests("GetRuzodud").empty());
}

TEST_F(LibraryMode, TheLastUserIsLoadedOnceAndNeverForSomebodyElse) {
  Cloud.AddAvatar(ada.UserId, "female", kDefinition);
  // Leaves ada signed in from an earlier run, so the host's login meets a user the app already
  // knows. The single request counted below shows that the two do not load her twice.
  StoreToken(ada.RefreshToken);
  Open();
  Client::Instance()->LoadApiSdkPartnerLogin(Login(ada));
  WaitForScreen(ScreenNames::PreloadAssetsScreen);
  ASSERT_TRUE(WaitUntil([] { return Context().AccountService().HasSDKPartnerProvidedUserId(); }));
  EXPECT_EQ(Cloud.Requests("GetRuzodud").size(), 1U);

  const Account bo = Cloud.AddUser("bo@example.com");
  Client::Instance()->LoadApiSdkPartnerLogin(Login(bo));
  // Bo has no avatar, so the app asks for a body first. Ada's avatar screen here would mean that
  // her data was kept for him.
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_EQ(Context().AccountService().KivosUserId(), bo.UserId);
  // Ada's stored token is gone, and Bo's was not stored in its place.
  EXPECT_FALSE(Context().StateManager().HasState(StateNames::UserToken));
}

TEST_F(LibraryMode, PicturesOfTheMockPanelWhoseButtonsPlayTheHost) {
  Settings::Set("MockLoginUserId", ada.UserId);
  Settings::Set("MockLoginRefreshToken", ada.RefreshToken);
  // The same panel leads to two ends: with the key alone nobody is signed in, while ada is signed
  // in and, having no avatar in this test, has to choose a gender.
  const std::pair<const char*, QString> kCases[] = {{"Open with the key only", ScreenNames::WelcomeScreen},
                                                    {"Open as this user", ScreenNames::GenderScreen}};
  for (const auto& [button, screen] : kCases) {
    Launch(kMockLoginScene);
    Picture("mock-library-login");
    EXPECT_TRUE(Shows(ada.UserId));
    // The panel may show who would be signed in, but neither the refresh token nor the key may be
    // readable in the picture.
    EXPECT_FALSE(Shows(ada.RefreshToken));
    EXPECT_FALSE(Shows(hostKey));

    Tap(button);
    WaitForScreen(screen);
    EXPECT_EQ(Services::Client::Configuration::Default()->DefaultHeader().at("x-api-key"), hostKey);
    EXPECT_TRUE(Engine::RunningComponents<MockLibraryLogin>().empty());
  }
}

TEST_F(LibraryMode, AHostCanCloseTheAppAndOpenItAgain) {
  for (int round = 0; round < 2; ++round) {
    EmbeddedApp app({.SettingsFile = Cloud.WriteSettings()});
    // A second app is refused while the first one lives. The first is destroyed at the end of each
    // round, so the second round proves that closing gives everything back.
    EXPECT_THROW(EmbeddedApp({.SettingsFile = Cloud.WriteSettings()}), std::runtime_error);
    app.Load(std::nullopt);
    WaitForScreen(ScreenNames::WelcomeScreen);
    EXPECT_TRUE(app.Window().isVisible());
  }
}

TEST_F(LibraryMode, TheExampleHostRunsTheApp) {
  Testing::ChildProcess host("kivos-example-host", {Cloud.WriteSettings(), TempPath("host"), "login"},
                             QProcessEnvironment::systemEnvironment(), Testing::ChildProcess::Printing::Forwarded);
  // The host process gets the credentials through its standard input, as one line that the line
  // break ends.
  host.Write(Login(ada).toUtf8() + '\n');

  const auto reportsTheGenderScreen = [&](const Sandbox::Request& log) {
    return log.Body.contains("gender") && log.Body.contains(ada.UserId.toUtf8());
  };
  // Stops waiting as soon as the host process ends, so a crash is reported at once by the check
  // below instead of after the full timeout.
  EXPECT_TRUE(WaitUntil(
      [&] { return !host.Running() || std::ranges::any_of(Cloud.Requests("CreateLog"), reportsTheGenderScreen); }));
  EXPECT_TRUE(host.Running());
  host.Terminate();
}

}  // namespace
}  // namespace Kivos::Library
