#include "pack/build_pack.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <iostream>
#include <map>
#include <string>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "platform/files.h"
#include "support/child_process.h"
#include "support/runtime_test.h"

namespace Kivos::Pack {
namespace {

using PackFolder = Testing::RuntimeTest;
using testing::AnyOf;
using Testing::ChildProcess;
using testing::Eq;
using testing::IsEmpty;

// So many files that removing them takes a good part of a second, against the microseconds a kill needs.
constexpr int kLargePack = 20'000;
constexpr int kSmallPack = 200;

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) && !(QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)))
    throw Error("Could not write " + path);
  file.write(bytes);
}

/// Writes files `from` to `to` of a stand-in for a pack of `files` files, each holding the name of the run that wrote
/// it. The catalogue comes last, as a real pack's does.
void WritePack(const QString& folder, const QString& run, int from, int to, int files) {
  for (int i = from; i < to; ++i) Write(QString("%1/part-%2.bin").arg(folder).arg(i), run.toUtf8());
  if (to == files) Write(folder + "/catalog-cloudfront.json", run.toUtf8());
}

/// How many files of each run the folder holds, anywhere in it.
std::map<QString, int> Census(const QString& folder) {
  std::map<QString, int> files;
  for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
    ++files[QString::fromUtf8(Platform::ReadFile(it.next()))];
  return files;
}

std::map<QString, int> Whole(const QString& run, int files) {
  return {{run, files + 1}};
}

/// In a run that a test started, makes the pack that the environment asks for, and says true.
bool MadeAsARun() {
  const QString run = qEnvironmentVariable("KIVOS_PACK_RUN");
  if (run.isEmpty()) return false;
  const int files = qEnvironmentVariableIntValue("KIVOS_PACK_FILES");
  MakePackFolder(qEnvironmentVariable("KIVOS_PACK_FOLDER"), [&](const QString& folder) {
    const bool pausing = qEnvironmentVariableIsSet("KIVOS_PACK_PAUSE");
    const int half = pausing ? files / 2 : files;
    WritePack(folder, run, 0, half, files);
    if (pausing) {
      std::cout << "Half written" << std::endl;
      std::string line;
      std::getline(std::cin, line);  // It goes on once the test ends its input.
    }
    WritePack(folder, run, half, files, files);
  });
  return true;
}

enum class Pace { Straight, PausingHalfway };

/// Another run that makes `folder`: this test again, in a program of its own, which makes a pack for `run` and nothing
/// else. Its log is in its output.
ChildProcess StartRun(const QString& folder, const QString& run, int files, Pace pace = Pace::Straight) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("KIVOS_PACK_RUN", run);
  environment.insert("KIVOS_PACK_FOLDER", folder);
  environment.insert("KIVOS_PACK_FILES", QString::number(files));
  if (pace == Pace::PausingHalfway) environment.insert("KIVOS_PACK_PAUSE", "1");
  environment.insert("KIVOS_TEST_LOG", "1");
  return {QCoreApplication::applicationFilePath(),
          {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())},
          environment};
}

/// Sees files deleted from a folder, wherever it is moved meanwhile.
class Deletions {
 public:
  explicit Deletions(const QString& folder) : watch_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (watch_ < 0 || inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_DELETE) < 0)
      throw Error("Could not watch " + folder);
  }
  ~Deletions() { close(watch_); }
  Deletions(const Deletions&) = delete;
  Deletions& operator=(const Deletions&) = delete;

  /// Waits for the first, while `process` runs.
  bool WaitForOne(ChildProcess& process) const {
    pollfd ready{.fd = watch_, .events = POLLIN, .revents = 0};
    for (const QDeadlineTimer deadline(120'000); process.Running() && !deadline.hasExpired(); process.Drain()) {
      if (poll(&ready, 1, 20) > 0) return true;
    }
    return false;
  }

 private:
  int watch_;
};

TEST_F(PackFolder, OneThatHoldsOtherThingsIsNeverReplaced) {
  Platform::WriteFile(TempPath("home/.diary"), "mine");
  WritePack(TempPath("pack"), "earlier", 0, 1, 1);
  ASSERT_TRUE(QFile::link(TempPath("pack"), TempPath("link")));
  for (const char* target : {"home", "home/.diary", "link"})
    EXPECT_THROW(BuildPack(TempPath(target), {}), Error) << target;
  EXPECT_EQ(Platform::ReadFile(TempPath("home/.diary")), "mine");
  EXPECT_EQ(Census(TempPath("pack")), Whole("earlier", 1));
}

// A build stopped by Ctrl-C or a time-out must leave a pack that the next build accepts.
TEST_F(PackFolder, AKillWhileTheEarlierPackGoesLeavesAWholeOneThatTheNextRunReplaces) {
  if (MadeAsARun()) return;
  const QString build = TempPath("build");
  const QString pack = build + "/content";
  WritePack(pack, "earlier", 0, kLargePack, kLargePack);
  {
    const Deletions deletions(pack);
    ChildProcess run = StartRun(pack, "new", kSmallPack);
    ASSERT_TRUE(deletions.WaitForOne(run)) << "the earlier pack was never removed:\n" << qPrintable(run.Output());
    ASSERT_EQ(run.Terminate(SIGKILL), -1) << "the run ended before it was killed";
  }
  const int left = Census(build)["earlier"];
  ASSERT_GT(left, 0) << "the kill came after the earlier pack was gone";
  ASSERT_LT(left, kLargePack + 1) << "the kill came before the earlier pack was removed";

  EXPECT_THAT(Census(pack), AnyOf(IsEmpty(), Eq(Whole("earlier", kLargePack)), Eq(Whole("new", kSmallPack))));
  EXPECT_NO_THROW(MakePackFolder(pack, [](const QString& folder) { WritePack(folder, "next", 0, 5, 5); }));
  EXPECT_EQ(Census(pack), Whole("next", 5));
  EXPECT_EQ(QDir(build).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"content"});
}

// Such as two builds of one build folder, each of which makes the pack again.
TEST_F(PackFolder, TwoRunsAtOnceTakeTurns) {
  if (MadeAsARun()) return;
  const QString build = TempPath("build");
  const QString pack = build + "/content";
  WritePack(pack, "earlier", 0, kSmallPack, kSmallPack);
  ChildProcess first = StartRun(pack, "first", kSmallPack, Pace::PausingHalfway);
  ASSERT_FALSE(first.WaitForOutput("Half written").isEmpty()) << qPrintable(first.Output());
  ChildProcess second = StartRun(pack, "second", kSmallPack);
  // It waits for the first, or, if it does not, it is done.
  second.WaitForOutput("Waiting for another run");
  first.CloseInput();

  EXPECT_EQ(first.WaitForExit(), 0) << qPrintable(first.Output());
  EXPECT_EQ(second.WaitForExit(), 0) << qPrintable(second.Output());
  EXPECT_THAT(Census(pack), AnyOf(Eq(Whole("first", kSmallPack)), Eq(Whole("second", kSmallPack))));
  EXPECT_EQ(QDir(build).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"content"});
}

}  // namespace
}  // namespace Kivos::Pack
