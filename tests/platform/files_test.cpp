/*
 * Checks that a write cut short by a file size limit throws and leaves the earlier content, and
 * that preferences are stored separately by key.
 */
#include "platform/files.h"

#include <csignal>

#include <sys/resource.h>

#include "platform/preferences.h"
#include "support/runtime_test.h"

namespace Kivos::Platform {
namespace {

using FilesTest = Testing::RuntimeTest;

TEST_F(FilesTest, AWriteThatRunsOutOfSpaceLeavesTheOldFile) {
  const QString path = TempPath("new folder/file");
  WriteFile(path, "old");

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, as an unprivileged process could not raise a lowered hard limit
  // again.
  const rlimit tight{.rlim_cur = 1000, .rlim_max = usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write return an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  bool failed = false;
  try {
    WriteFile(path, QByteArray(2000, 'x'));
  } catch (const Error&) {
    failed = true;
  }
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_TRUE(failed);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(QDir(TempPath("new folder")).entryList(QDir::Files), QStringList{"file"});
}

TEST_F(FilesTest, PreferencesAreKeptApartByKey) {
  Preferences::SetString("a", "1");
  Preferences::SetString("b", "2");
  Preferences::DeleteKey("a");
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetString("a", "fallback"), "fallback");
  EXPECT_EQ(Preferences::GetString("b"), "2");
}

}  // namespace
}  // namespace Kivos::Platform
