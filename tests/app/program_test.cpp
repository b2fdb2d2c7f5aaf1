/*
 * Starts the `kivos` executable as a child process and judges it by its exit code and output, then
 * runs one `Program` inside the test process, where the context itself can be inspected. The
 * children that are meant to start up take their arguments from one helper and so share a data
 * directory. Tests wait for a known line of output before they send a signal or launch another
 * process, as start-up takes time.
 */
#include "app/program.h"

#include "app/app_loader.h"
#include "engine/runtime/game_object.h"
#include "platform/files.h"
#include "support/child_process.h"
#include "support/test_sandbox.h"

namespace Kivos::App {
namespace {

using Testing::ChildProcess;

class ProgramTest : public Testing::RuntimeTest {
 protected:
  // Data and streaming assets share one folder, so a `serverSettings.json` written to `app/` is
  // the one that the child reads.
  QStringList Arguments(const QString& mode) const {
    return {
        "--mode",       mode, "--settings", cloud_.WriteSettings(), "--data-dir", TempPath("app"), "--streaming-assets",
        TempPath("app")};
  }

  Testing::TestSandbox cloud_;
};

TEST_F(ProgramTest, BadArgumentsGetOneLine) {
  // In turn: an unknown mode, an unknown option, a settings file that does not exist, and two
  // links where the usage line has room for one.
  for (const QStringList& arguments :
       {QStringList{"--mode", "toaster"}, {"--nothing"}, {"--settings", "missing.json"}, {"a://b", "c://d"}}) {
    ChildProcess kivos("kivos", arguments);
    EXPECT_EQ(kivos.WaitForExit(), 1);
    EXPECT_THAT(kivos.Output().toStdString(), testing::MatchesRegex("kivos: [^\n]+\n"));
  }
  ChildProcess help("kivos", {"--help"});
  EXPECT_EQ(help.WaitForExit(), 0);
  EXPECT_TRUE(help.Output().startsWith("Usage: kivos [options] [LINK]"));
}

// The kernel hands a signal to any thread that does not block it, and a thread other than the main one may sit on it:
// only the event loop may take the two.
TEST_F(ProgramTest, EveryModeEndsCleanlyOnSigtermOrSigintWhichNoThreadTakes) {
  // Port 0 lets the system pick a free port, so the server does not depend on a fixed one being
  // unused.
  Platform::WriteFile(TempPath("app/serverSettings.json"), R"({"ServerTcpPort":0})");
  for (const auto& [mode, signal] :
       {std::pair{"game", SIGTERM}, {"server", SIGTERM}, {"artist", SIGTERM}, {"game", SIGINT}}) {
    ChildProcess kivos("kivos", Arguments(mode));
    EXPECT_NE(kivos.WaitForOutput("Kivos has started"), "");
    for (const int blocked : {SIGTERM, SIGINT}) EXPECT_EQ(kivos.ThreadsTaking(blocked), QStringList()) << mode;
    EXPECT_EQ(kivos.Terminate(signal), 0) << mode << " " << signal << qPrintable(kivos.Output());
  }
}

TEST_F(ProgramTest, TheLaunchLinkReachesItsHandlerAndALaterLaunchHandsItsLinkToTheFirst) {
  auto first = std::make_unique<ChildProcess>("kivos", Arguments("game") << "kivos://app/giphy/launch");
  ASSERT_NE(first->WaitForOutput("Got Partner Deep Link: giphy"), "") << qPrintable(first->Output());
  EXPECT_FALSE(first->Output().contains("not subscribed")) << qPrintable(first->Output());

  // One started without a link runs beside the first and leaves it the links.
  ChildProcess beside("kivos", Arguments("game"));
  ASSERT_NE(beside.WaitForOutput("Kivos has started"), "") << qPrintable(beside.Output());
  // This launch ends by itself with 0 once its link is handed over. The text then appears in the
  // output of `first`, not of `beside`.
  EXPECT_EQ(ChildProcess("kivos", Arguments("game") << "kivos://app/giphy/later").WaitForExit(), 0);
  EXPECT_NE(first->WaitForOutput("Segment 2 : later"), "") << qPrintable(beside.Output());
  EXPECT_FALSE(beside.Output().contains("Segment")) << qPrintable(beside.Output());
  EXPECT_EQ(beside.Terminate(), 0);

  // A killed app leaves its socket behind, which the next one takes.
  first.reset();
  // `beside` has ended and `first` is gone, so the link sent next is left for this process to
  // answer.
  ChildProcess next("kivos", Arguments("game"));
  ASSERT_NE(next.WaitForOutput("Kivos has started"), "") << qPrintable(next.Output());
  EXPECT_EQ(ChildProcess("kivos", Arguments("game") << "kivos://app/giphy/last").WaitForExit(), 0);
  EXPECT_NE(next.WaitForOutput("Segment 2 : last"), "") << qPrintable(next.Output());
}

TEST_F(ProgramTest, ServerSettingsThatAreNotJsonStopTheStartUpBeforeAnyPortOpens) {
  Platform::WriteFile(TempPath("app/serverSettings.json"), "{");
  ChildProcess kivos("kivos", Arguments("server"));
  kivos.WaitForOutput("Kivos has started");
  EXPECT_TRUE(kivos.Output().contains("Unhandled error"));
  EXPECT_FALSE(kivos.Output().contains("TCP Server"));
}

TEST_F(ProgramTest, AnUnknownModeRunsThePhoneAppAndAReloadEndsAllOfTheOldContext) {
  const Program program(static_cast<Core::AppMode>(7));
  // Looks the loader up by name on each call, because the reload below replaces it and a kept
  // pointer would be stale.
  const auto started = [] {
    const auto loader = std::ranges::find(Engine::GameObject::Roots(), "App", &Engine::GameObject::Name);
    return (*loader)->GetComponent<AppLoader>()->App()->Started();
  };
  Testing::Await(started());
  EXPECT_EQ(Context().Mode, Core::AppMode::Default);
  EXPECT_FALSE(Context().IsGameApp());
  const std::size_t objects = Engine::GameObject::Roots().size();

  const QPointer<Core::KivosAppContext> old = &Context();
  Context().ReloadScene();
  Testing::StepFrames();
  Testing::Await(started());
  // Two minutes of test time let anything left of the old context run, so that it would show up in
  // the log or as an extra root object.
  Testing::Advance(2min, 1s);
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(Engine::GameObject::Roots().size(), objects);
  EXPECT_EQ(Log.Errors(), QStringList());
}

}  // namespace
}  // namespace Kivos::App
