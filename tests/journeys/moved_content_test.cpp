#include <set>

#include "account_journey.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "sandbox/content_host.h"
#include "ui/editor/atelix_ruzodu_dcreen.h"

namespace Kivos::Testing {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr auto kMoved = "/MovedContent/";

/// The content network has moved every file under another path and answers the old ones with a 307, while the
/// settings and the content index still name them.
class MovedContent : public AccountJourney {
 protected:
  MovedContent() { Cloud.MoveContent(kMoved); }

  static const std::vector<UI::AssetButtonData>& Choices() {
    return Context()
        .ScreenService()
        .GetScreen<UI::AtelixRuzoduDcreen>(ScreenNames::AtelixRuzoduDcreen)
        ->AssetPanel()
        .Choices();
  }

  /// The paths of the content files asked for under `prefix`, after it, one entry a request.
  std::vector<std::string> Asked(const QString& prefix) const {
    std::vector<std::string> paths;
    for (const auto& request : Cloud.Requests("ContentFile")) {
      if (request.Path().startsWith(prefix)) paths.push_back(request.Path().mid(prefix.size()).toStdString());
    }
    return paths;
  }
};

TEST_F(MovedContent, ANewUserSignsInAndReachesTheEditorWithEachFileFetchedOnce) {
  const Account account = Cloud.AddUser(kEmail, kPassword);
  OpenSignIn();
  SendByEmail(ScreenNames::GenderScreen);
  Tap("Female");
  WaitForScreen(ScreenNames::PreloadAssetsScreen);
  WaitFor("the editor or the message",
          [this] { return CurrentScreen() == ScreenNames::AtelixRuzoduDcreen || Shows("errorToast"); });
  ASSERT_FALSE(Shows("errorToast")) << WaitForToast().toStdString();
  WaitFor("the grid and the avatar", [] { return !Choices().empty() && Context().AvatarDefinitionManager().IsIdle(); });
  EXPECT_THAT(Context().UmaMap().Actor()->GetCurrentWardrobeAssets(), Contains("hair-0001-bob_skin0000"));
  const Engine::SpritePtr missing = Await(Context().AssetManager().GetMissingThumbnail());
  ASSERT_NE(missing, nullptr);
  for (const UI::AssetButtonData& choice : Choices()) EXPECT_NE(choice.Icon, missing) << choice.LabelText.toStdString();
  Picture("editor-moved-content");

  // Each file was asked for once where it was and once where it went, and nothing was asked for twice.
  const std::vector<std::string> old = Asked(Sandbox::ContentHost::kPrefix);
  const std::vector<std::string> moved = Asked(kMoved);
  EXPECT_THAT(moved, Contains(EndsWith("/catalog-cloudfront.json")));
  EXPECT_THAT(moved, Contains(EndsWith("/bodies/female.glb")));
  EXPECT_THAT(moved, Contains(EndsWith("/wearables/female/hair-0001-bob_skin0000.glb")));
  EXPECT_EQ(std::set(moved.begin(), moved.end()).size(), moved.size()) << testing::PrintToString(moved);
  EXPECT_THAT(old, UnorderedElementsAreArray(moved));
  EXPECT_THAT(Log.Errors(), IsEmpty());
  EXPECT_EQ(Cloud.AvatarDefinitions(account.UserId).size(), 1);
}

}  // namespace
}  // namespace Kivos::Testing
