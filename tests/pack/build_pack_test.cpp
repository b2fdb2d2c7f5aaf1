#include "pack/build_pack.h"

#include "platform/files.h"
#include "support/runtime_test.h"

namespace Kivos::Pack {
namespace {

using PackFolder = Testing::RuntimeTest;

TEST_F(PackFolder, OneThatHoldsOtherThingsIsNeverReplaced) {
  Platform::WriteFile(TempPath("home/.diary"), "mine");
  for (const char* target : {"home", "home/.diary"}) EXPECT_THROW(BuildPack(TempPath(target), {}), Error) << target;
  EXPECT_EQ(Platform::ReadFile(TempPath("home/.diary")), "mine");
}

}  // namespace
}  // namespace Kivos::Pack
