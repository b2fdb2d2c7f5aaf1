/*
 * Checks that a second context logs a warning, gets a server id of its own and becomes the one
 * that `Context()` returns.
 */
#include "core/app_context.h"

#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

using AppContextTest = Testing::ContextTest;

TEST_F(AppContextTest, ASecondContextWarnsAndTakesOver) {
  const KivosAppContext& first = Context();
  const KivosAppContext second;
  EXPECT_EQ(&Context(), &second);
  EXPECT_NE(second.ServerId, first.ServerId);
  EXPECT_EQ(Log.Warnings(), QStringList{"AppContext already exists!"});
}

}  // namespace
}  // namespace Kivos::Core
