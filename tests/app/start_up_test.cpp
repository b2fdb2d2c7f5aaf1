/*
 * Runs start-up inside the test process and checks what it leaves behind: the server settings as
 * read from disk, and the services that the context holds in the game and artist modes. The mode
 * tests first construct a `Program`, then await `Started()`, and look into `Context()` after that,
 * since the services are not expected to be there earlier.
 */
#include <QFile>

#include "app/app_loader.h"
#include "app/program.h"
#include "engine/runtime/game_object.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "support/test_sandbox.h"

namespace Kivos::App {
namespace {

using Core::AppMode;

class StartUpTest : public Testing::RuntimeTest {
 protected:
  // Takes the first running loader, so a `Program` must exist before this is called.
  static Task<> Started() { return Engine::RunningComponents<AppLoader>().at(0)->App()->Started(); }

  Testing::TestSandbox cloud_;
};

TEST_F(StartUpTest, ServerSettingsKeepTheDefaultsOfWhatTheyLeaveOut) {
  struct Case {
    const char* name;
    // No value means that there is no file at all, which is a different case from a file without
    // content.
    std::optional<QByteArray> file;
    Core::ServerSettings expected;
    qsizetype logged;
  };
  // A missing file gives the defaults and one log message, an empty one gives them silently. The
  // last case sets the ports to 7000 and 7001, which its expected value leaves to the defaults,
  // and has a key `Colour` that must be ignored without a message.
  const Case kCases[] = {
      {"missing", std::nullopt, {}, 1},
      {"empty", "", {}, 0},
      {"one port", R"({"ServerPort":8000})", {.ServerPort = 8000}, 0},
      {"whole, and more",
       R"({"Mode":0,"OutputDirectory":"out","ServerPort":7000,"FrameRateMultiplier":2,"ServerTcpPort":7001,
           "ContentDirectory":"S3","Colour":"red"})",
       {.Mode = Core::RendererMode::CPU, .OutputDirectory = "out", .FrameRateMultiplier = 2, .ContentDirectory = "S3"},
       0},
  };
  const QString path = Platform::StreamingAssetsPath() + "/serverSettings.json";
  for (const Case& test : kCases) {
    // Without this the file of the previous case would still be there for a case that writes none.
    QFile::remove(path);
    if (test.file) Platform::WriteFile(path, *test.file);
    Log.Clear();
    EXPECT_EQ(Json::ToFieldJson(ServerApp::ReadServerSettings()), Json::ToFieldJson(test.expected)) << test.name;
    EXPECT_EQ(Log.Messages().size(), test.logged) << test.name;
  }
  // Broken JSON is an error, where an empty file is not.
  Platform::WriteFile(path, "{");
  EXPECT_THROW(ServerApp::ReadServerSettings(), Error);
}

TEST_F(StartUpTest, ThePhoneAppStartsEachOfItsServices) {
  const Program program(AppMode::Game);
  Testing::Await(Started());
  Core::KivosAppContext& context = Context();
  // Each flag says that the expectation holds, not that the service exists: the last two entries
  // are true when the service is absent.
  const std::pair<const char*, bool> kStarted[] = {
      {"camera manager", context.Find<Server::ICameraManager>() != nullptr},
      {"event bus", context.Find<Core::EventBus>() != nullptr},
      {"account model", context.Find<UI::UserAccountModel>() != nullptr},
      {"colour scheme", context.Find<Core::ColorSchemeConfig>() != nullptr},
      {"UI flags", context.Find<Core::CustomUIConfig>() != nullptr},
      {"accounts", context.Find<Services::AccountService>() != nullptr},
      {"analytics", context.Find<Services::AnalyticsService>() != nullptr},
      {"avatar storage", context.Find<Services::RuzoduDervice>() != nullptr},
      {"asset service", context.Find<Content::AssetService>() != nullptr},
      {"asset manager", context.Find<Content::AssetManager>() != nullptr},
      {"closet", context.Find<Services::ClosetManager>() != nullptr},
      {"avatar definitions", context.Find<Avatars::AvatarDefinitionManager>() != nullptr},
      {"automatic sign-in", context.Find<Services::AutoLoginService>() != nullptr},
      {"deep links", context.Find<Core::DeepLinkListenerService>() != nullptr},
      {"wallet", context.Find<Services::WalletService>() != nullptr},
      {"dispatcher", context.Find<Core::ThreadDispatcher>() != nullptr},
      {"store", context.Find<Services::StoreService>() != nullptr},
      {"timers", context.Find<Services::TimerSyncService>() != nullptr},
      {"catalogue location", context.Find<Content::ICatalogSyncService>() != nullptr},
      {"transitions", context.Find<UI::TransitionService>() != nullptr},
      {"screens", context.Find<UI::ScreenService>() != nullptr},
      {"no status channel", context.Find<Server::TcpListenerService>() == nullptr},
      {"no command listener", context.Find<Server::IWebListenerService>() == nullptr},
  };
  for (const auto& [service, started] : kStarted) EXPECT_TRUE(started) << service;
  const auto& roots = Engine::GameObject::Roots();
  EXPECT_NE(std::ranges::find(roots, "MainThreadDispatcher", &Engine::GameObject::Name), roots.end());
  EXPECT_TRUE(context.IsGameApp());

  const UI::ScreenService* screens = context.Find<UI::ScreenService>();
  // A second start must be finished at once and keep the same service, so callers may repeat it
  // without losing the screens.
  const Task<> again = context.StartScreenService();
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(context.Find<UI::ScreenService>(), screens);
  EXPECT_EQ(Log.Errors(), QStringList());
}

TEST_F(StartUpTest, TheArtistModeHasAContextButNoEventBus) {
  const Program program(AppMode::Artist);
  Testing::Await(Started());
  EXPECT_EQ(Context().Mode, AppMode::Artist);
  EXPECT_EQ(Context().Find<Core::EventBus>(), nullptr);
}

}  // namespace
}  // namespace Kivos::App
