#include <QRegularExpression>

#include "content/asset_manager.h"
#include "platform/files.h"
#include "support/editor_journey.h"

namespace Kivos::Testing {
namespace {

constexpr auto kZipHoodie = "hoodie-0031-zip_skin0000";
constexpr auto kBob = "hair-0001-bob_skin0000";

/// A file of the pack that the content host serves damaged, and the key of its download. With a status of 200 the
/// file is cut short; with another the host answers that status and no file.
struct Broken {
  const char* Path;
  const char* Key;
  int Status = 200;
};

void PrintTo(const Broken& broken, std::ostream* out) {
  *out << broken.Path;
}

/// A user of the starter closet on the first way into the editor, with one file of the pack cut to 1,000 bytes on
/// the content host. Each case has a fresh download cache.
class Preloading : public EditorJourney, public testing::WithParamInterface<Broken> {
 protected:
  Preloading() {
    const QString path = GetParam().Path;
    const QByteArray cut = Platform::ReadFile(QString(KIVOS_PACK_DIR) + '/' + path).left(1000);
    Cloud.Answer(path, GetParam().Status, GetParam().Status == 200 ? cut : QByteArray("<html>Internal error</html>"));
  }

  /// Signs the user in for the first time, picks the female body, and waits until the preload has ended one way or
  /// the other: the editor has opened, or the page complains.
  void StartAsNewUser() {
    StoreToken(Cloud.AddUser().RefreshToken);
    Launch();
    WaitForScreen(ScreenNames::GenderScreen);
    Tap("Female");
    WaitForScreen(ScreenNames::PreloadAssetsScreen);
    WaitFor("the editor or the message",
            [this] { return CurrentScreen() == ScreenNames::AtelixRuzoduDcreen || Shows("errorToast"); });
  }

  std::size_t Fetches() const { return Cloud.Requests(GetParam().Path).size(); }
  static const UI::AssetButtonData* ChoiceOf(const QString& name) {
    const auto found = std::ranges::find(Choices(), name, &UI::AssetButtonData::LabelText);
    return found == Choices().end() ? nullptr : &*found;
  }
};

std::string NameOf(const testing::TestParamInfo<Broken>& info) {
  const QString status = info.param.Status == 200 ? "" : QString("_%1").arg(info.param.Status);
  return (QString(info.param.Key).replace(QRegularExpression("[^A-Za-z0-9]"), "_") + status).toStdString();
}

using AnOwnedItemBroken = Preloading;

TEST_P(AnOwnedItemBroken, IsLeftUntilItIsChosenAndTheEditorOpens) {
  const bool wearableBroken = QString(GetParam().Path).endsWith(".glb");
  StartAsNewUser();
  ASSERT_FALSE(Shows("errorToast")) << WaitForToast().toStdString();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  WaitForAvatar();
  EXPECT_EQ(Log.Count(QString("Preload failed: ") + GetParam().Key), 1);
  EXPECT_THAT(Actor().GetCurrentWardrobeAssets(), testing::Contains(kBob));

  Open("Tops", "hoodie");
  Picture(QString("editor-broken-") + (wearableBroken ? "wearable" : "thumbnail"));
  const Engine::SpritePtr missing = Await(Context().AssetManager().GetMissingThumbnail());
  ASSERT_NE(missing, nullptr);
  ASSERT_NE(ChoiceOf(kZipHoodie), nullptr) << "an owned item stays listed";
  EXPECT_EQ(ChoiceOf(kZipHoodie)->Icon, missing);
  for (const UI::AssetButtonData& choice : Choices()) {
    if (choice.LabelText != kZipHoodie) EXPECT_NE(choice.Icon, missing) << choice.LabelText.toStdString();
  }

  // Choosing it fetches it again: in vain while the host still serves it broken, with success once it does not.
  if (wearableBroken) {
    const std::size_t fetches = Fetches();
    Choose(kZipHoodie);
    EXPECT_FALSE(Actor().IsWearingAsset(kZipHoodie));
    EXPECT_GT(Fetches(), fetches);
    EXPECT_TRUE(Log.Contains(QString("Error loading asset: ") + kZipHoodie));
  }
  Cloud.Restore();
  Choose(kZipHoodie);
  EXPECT_TRUE(Actor().IsWearingAsset(kZipHoodie));
}

INSTANTIATE_TEST_SUITE_P(Preload, AnOwnedItemBroken,
                         testing::Values(Broken{"wearables/female/hoodie-0031-zip_skin0000.glb", kZipHoodie},
                                         Broken{"thumbnails/hoodie-0031-zip_skin0000.png",
                                                "hoodie-0031-zip_skin0000-thumbnail"}),
                         NameOf);

using WhatTheAvatarNeedsBroken = Preloading;

TEST_P(WhatTheAvatarNeedsBroken, KeepsThePageComplainingAndTryingAgain) {
  StartAsNewUser();
  EXPECT_EQ(WaitForToast(), UI::kServiceUnavailableMessage) << "the host answered";
  EXPECT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen);
  const std::size_t fetches = Fetches();
  WaitFor("another try", [&] { return Fetches() > fetches; });
  EXPECT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen);

  Cloud.Restore();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  WaitForAvatar();
  EXPECT_THAT(Actor().GetCurrentWardrobeAssets(), testing::Contains(kBob));
}

// The body, a wearable of the outfit that is put on, and a record that the editor reads.
INSTANTIATE_TEST_SUITE_P(Preload, WhatTheAvatarNeedsBroken,
                         testing::Values(Broken{"bodies/female.glb", "female"},
                                         Broken{"wearables/female/hair-0001-bob_skin0000.glb", kBob},
                                         Broken{"wearables/female/hair-0001-bob_skin0000.glb", kBob, 500},
                                         Broken{"records/SlotSettings.json", "SlotSettings"}),
                         NameOf);

}  // namespace
}  // namespace Kivos::Testing
