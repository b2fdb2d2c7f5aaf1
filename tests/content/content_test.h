#pragma once

#include "content/asset_manager.h"
#include "support/test_sandbox.h"
#include "support/test_user.h"

namespace Kivos::Content {

/// The content services over a sandbox that serves a small pack: both bodies, the skin colour "tan", the noses
/// "button" (pictured for "female" only) and "roman" (not at all), and the hats "hat-0" to "hat-24", whose `Guid`s
/// are "g0" to "g24". Only the first three hats have thumbnails. The index lists "hat-0" twice.
class ContentTest : public Testing::ContextTest {
 protected:
  static constexpr int kHats = 25;

  ContentTest();

  /// Makes the user own these hats, loads the configuration and maps the body type.
  void Own(std::initializer_list<int> hats, const QString& label = "female");
  /// How many requests have arrived for paths that hold `part`.
  std::size_t Requests(const QString& part) const { return Cloud.Requests(part).size(); }

  Testing::TestSandbox Cloud;
  Testing::TestUser* User = nullptr;
  AssetService* Service = nullptr;
  AssetManager* Manager = nullptr;
};

}  // namespace Kivos::Content
