/*
 * Plays a user in the avatar editor against a fake cloud, from the first entry to saving, leaving
 * and restarting. Tests tap items by name, then compare three things that must agree: what the
 * actor wears, what the grid highlights and what the cloud has stored. Time moves only as the
 * tests step or advance it, so requests can be stalled, failed or overlapped at a chosen moment.
 * The last tests cover the debug menu and take pictures of the pages.
 */
#include <set>

#include "account_journey.h"
#include "content/asset_manager.h"
#include "content/catalog_sync_service.h"
#include "engine/canvas/item_ref.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "models/wardrobe_slot.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/child_process.h"
#include "support/editor_journey.h"
#include "ui/framework/widgets/kivos_button.h"

namespace Kivos::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

using EditorTest = EditorJourney;

constexpr auto kHoodie = "hoodie-0030-pullover_skin0001";
constexpr auto kOtherHoodie = "hoodie-0030-pullover_skin0000";
constexpr auto kEmptyCloset = "Nothing here yet.\nFind something new in the shop!";

TEST_F(EditorTest, ASavedLookIsThereAfterARestartWithNoSignIn) {
  const Account ada = StartEditing();
  // The editor, not the test, is to have stored the token that the restart uses.
  Context().StateManager().RemovePermanentState(StateNames::UserToken);
  Context().EventBus().Fire(EventTypes::AssetScreenLoadingDone);
  StepFrames(2);

  Open("Tops", "hoodie");
  Choose(kHoodie);
  const QString hairColor = ChooseAnother("Avatar", "hairColor");
  const QString skinColor = ChooseAnother("Avatar", "skinColor");
  const QString nose = ChooseAnother("Avatar", "nose");
  // Read before the change, since this is the colour that undo has to bring back. Undo takes back
  // the last choice alone, so hair, skin and nose keep their new values.
  const QString eyeColorBefore = Actor().CurrentEyeColor();
  EXPECT_EQ(ChooseAnother("Avatar", "eyeColor"), Actor().CurrentEyeColor());
  Choose("undo");
  EXPECT_THAT(Highlighted(), ElementsAre(eyeColorBefore));
  Save();
  WaitFor("Kivo saved");
  const QStringList clothes = Actor().GetCurrentWardrobeAssets();

  // No sign-in step follows: the stored token alone must lead to the editor, and the saved look
  // must come with it.
  Launch();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  WaitForGrid();
  EXPECT_TRUE(Actor().IsWearingAsset(kHoodie));
  EXPECT_THAT(Actor().GetCurrentWardrobeAssets(), UnorderedElementsAreArray(clothes));
  EXPECT_EQ(Actor().CurrentHairColor(), hairColor);
  EXPECT_EQ(Actor().CurrentSkinColor(), skinColor);
  EXPECT_EQ(Actor().CurrentEyeColor(), eyeColorBefore);
  Open("Avatar", "nose");
  EXPECT_THAT(Highlighted(), ElementsAre(nose));

  // A process of its own has nothing but the files to go by. It asks for the store once its editor is up.
  Quit();
  // Earlier requests stay in the count, so the new process is recognised by one request more than
  // there were before it started.
  const std::size_t storeRequests = Cloud.Requests("GetAssetsByFilter").size();
  ChildProcess app("kivos", {"--settings", Cloud.WriteSettings(), "--data-dir", TempPath("data")});
  EXPECT_TRUE(Cloud.WaitForRequests("GetAssetsByFilter", storeRequests + 1)) << app.Output().toStdString();
  EXPECT_EQ(app.Terminate(), 0);
  // Neither restart may store a second avatar beside the first.
  EXPECT_THAT(Cloud.AvatarDefinitions(ada.UserId), testing::SizeIs(1));
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(EditorTest, LeavingWithoutSavingRevertsTheLook) {
  const Account ada = StartEditing("male");
  // Taken before any change, to show afterwards that leaving sent nothing to the cloud.
  const QStringList stored = Cloud.AvatarDefinitions(ada.UserId);
  const QStringList clothes = Actor().GetCurrentWardrobeAssets();
  const QString hairColor = Actor().CurrentHairColor();
  ChooseAnother("Avatar", "hairColor");
  ChooseAnother("Shoes", "shoes");

  LeaveWithoutSaving();
  Advance(1100ms);
  WaitForAvatar();
  EXPECT_THAT(Actor().GetCurrentWardrobeAssets(), UnorderedElementsAreArray(clothes));
  EXPECT_EQ(Actor().CurrentHairColor(), hairColor);
  EXPECT_EQ(Cloud.AvatarDefinitions(ada.UserId), stored);
  EXPECT_FALSE(Shows("Kivo saved"));
}

TEST_F(EditorTest, AFailedSaveSaysSoAndCanBeRepeated) {
  const Account ada = StartEditing();
  const QString jacket = ChooseAnother("Tops", "jacket");
  Cloud.Fail("UpdateAvatar");
  Save();
  EXPECT_EQ(WaitForToast(), "Service unavailable, please try again!");
  EXPECT_FALSE(Shows("Kivo saved"));
  Picture("home-save-failed");
  Advance(4s);

  // The look survives the failed save, so the second attempt needs no new choice, only a working
  // route.
  Cloud.Restore();
  BackToEditor();
  Choose("undo");
  EXPECT_TRUE(Actor().IsWearingAsset(jacket)) << "arriving ends the undo history";
  Save();
  WaitFor("Kivo saved");
  // value(0) gives an empty string when nothing is stored, so the check fails instead of reading
  // past the end.
  EXPECT_TRUE(Cloud.AvatarDefinitions(ada.UserId).value(0).contains(jacket));

  Advance(1500ms);
  BackToEditor();
  LeaveWithoutSaving();
  Advance(500ms);
  EXPECT_FALSE(Shows("Kivo saved")) << "a save is announced once";
}

TEST_F(EditorTest, EveryKindOfChoiceIsWithinReachAndTheCameraFollows) {
  StartEditing();
  EXPECT_TRUE(Item("categoryAvatar").property("selected").toBool());
  EXPECT_TRUE(Item("hair").property("selected").toBool());

  std::set<QString> listed;
  std::map<Server::CameraTarget, float> cameraHeights;
  for (const UI::Category& category : UI::CategoryManifest::Editor().Categories) {
    for (const UI::Subcategory& subcategory : category.Subcategories) {
      listed.insert(subcategory.Name);
      Open(category.Name, subcategory.Name);
      EXPECT_FALSE(Shows("invalid")) << subcategory.Name.toStdString();
      EXPECT_EQ(Shows("unequip"), subcategory.UnequipSupported);
    }
    // Read after the category's last subcategory was opened. Categories that share a target
    // overwrite each other's height, which does no harm as long as they share the shot.
    cameraHeights[category.CameraTarget] = Engine::Camera::Main()->Transform().Position().y;
  }

  using Models::WardrobeSubcategory;
  // The loop starts at 1, so the value 0 is not asked for, and it ends at `watch`: a subcategory
  // added behind that one is checked only if the bound moves along.
  for (int value = 1; value <= static_cast<int>(WardrobeSubcategory::watch); ++value) {
    EXPECT_THAT(listed, Contains(ToString(static_cast<WardrobeSubcategory>(value))));
  }
  // Face parts are not taken from the enumeration above; their subcategories come from the
  // catalogue itself.
  for (const auto& part : Context().AssetManager().FaceCatalog()->Assets)
    EXPECT_THAT(listed, Contains(part.Subcategory));
  EXPECT_GT(cameraHeights[Server::CameraTarget::HEAD], cameraHeights[Server::CameraTarget::TORSO]);
  EXPECT_GT(cameraHeights[Server::CameraTarget::TORSO], cameraHeights[Server::CameraTarget::FEET]);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(EditorTest, TheInfoButtonFollowsTheChosenWearable) {
  StartEditing();
  Open("Tops", "hoodie");
  EXPECT_FALSE(Shows("info"));

  // The first picture is held back until the second has arrived.
  const QString slowPicture = "thumbnails/hoodie-0030-pullover_skin0000";
  Cloud.Stall(slowPicture);
  Choose("hoodie-0030-pullover_skin0000");
  Choose(kHoodie);
  Tap("info");
  EXPECT_EQ(TextOf("infoTitle"), "Lilac Hoodie");
  const Engine::ImageRef picture(&Item("infoPicture"));
  WaitFor("the picture", [&] { return !picture.Image().isNull(); });
  // The second hoodie's picture is in place here. Once the stall is lifted the first one can
  // arrive, and two seconds later it must not have replaced this one.
  const QImage latest = picture.Image();
  Cloud.Restore();
  Advance(2s);
  EXPECT_EQ(picture.Image(), latest);
  // A tap near the top of the window, clear of the sheet, closes it.
  TapAt({200, 40});
  Advance(600ms);

  Choose("unequip");
  EXPECT_FALSE(Actor().IsWearingAsset(kHoodie));
  EXPECT_THAT(Highlighted(), IsEmpty());
  EXPECT_FALSE(Shows("info"));
  ChooseAnother("Avatar", "lips");
  EXPECT_FALSE(Shows("info"));
}

/// Whether the item and all that hold it are shown.
bool Drawn(const QQuickItem& item) {
  // isVisible() already takes the parents into account, but opacity() is the item's own value, so
  // a control in a fully faded parent is found only by walking up.
  for (const QQuickItem* at = &item; at; at = at->parentItem()) {
    if (!at->isVisible() || at->opacity() == 0) return false;
  }
  return true;
}

TEST_F(EditorTest, NoControlOfThePagePeeksOverTheInfoSheet) {
  StartEditing();
  Open("Tops", "hoodie");
  Choose(kHoodie);
  Tap("info");
  Picture("editor-info-sheet-short", 600ms);

  const auto& info = Editor().AssetInfoWidget();
  const qreal top = info.property("panel").value<QQuickItem*>()->mapToScene({0, 0}).y();
  QStringList peeking;
  for (const auto* control : Engine::Descendants<UI::KivosButton>(&Editor())) {
    // The sheet's own buttons are meant to be seen, and a control that is not drawn cannot peek.
    if (info.isAncestorOf(control) || !Drawn(*control)) continue;
    // A raised button's shadow reaches 8 points below it.
    const QRectF area = control->mapRectToScene(control->boundingRect()).adjusted(0, 0, 0, 8);
    // Only a control that crosses the edge counts. With the edge at 500, a button from 460 to 495
    // reaches 503 with its shadow and peeks out; one that starts at 505 is wholly covered, and one
    // that ends at 480 is clear of the sheet.
    if (area.top() < top && area.bottom() > top) peeking.append(control->property("text").toString());
  }
  EXPECT_THAT(peeking, IsEmpty()) << "the sheet's top edge is at " << top;

  TapAt({200, 40});
  Advance(600ms);
  // Controls that were hidden for the sheet have to come back once it closes.
  EXPECT_TRUE(Shows("undo"));
  EXPECT_TRUE(Shows("info"));
}

// The first entry is one road to a grid that has yet to be filled; taps are the others.
TEST_F(EditorTest, EveryRoadToANewGridShowsItLoadingUntilItIsFilled) {
  struct Road {
    const char* What;
    std::function<void()> Take;
  };
  // The order matters: the jacket's button belongs to Tops, which the first road opens.
  const Road kRoads[] = {
      {"a category", [this] { Tap("categoryTops"); }},
      {"a subcategory", [this] { Tap("jacket"); }},
  };
  StartEditing();
  for (const auto& [what, take] : kRoads) {
    SCOPED_TRACE(what);
    take();
    // Looked at straight after the tap, before any wait. The grid may be filled already, but if it
    // is not, it has to say that it is loading. front() needs the check for emptiness before it.
    const bool filled = !Choices().empty() && Shows(Choices().front().LabelText);
    EXPECT_TRUE(filled || Shows("gridLoading"));
    WaitForGrid();
    EXPECT_FALSE(Shows("gridLoading"));
  }
}

TEST_F(EditorTest, AGridThatCouldNotBeLoadedNoLongerLooksLoading) {
  StartEditing();
  // Without a definition there is nothing to match face parts against, and their load fails.
  const auto definition = std::exchange(Context().UmaMap().ActiveAvatarDefinition, nullptr);
  Tap("eyes");
  StepFrames();
  // Put back only after a frame has passed, so that the load has met the missing definition and
  // failed.
  Context().UmaMap().ActiveAvatarDefinition = definition;
  EXPECT_THAT(Choices(), IsEmpty());
  EXPECT_FALSE(Shows("gridLoading"));
}

TEST_F(EditorTest, TheLatestOfOverlappingGridLoadsWins) {
  StartEditing();
  Open("Avatar", "hair");
  // Without a definition a load of wearables waits, while a list of colours is there at once.
  const auto definition = std::exchange(Context().UmaMap().ActiveAvatarDefinition, nullptr);
  Tap("hair");
  Tap("hairColor");
  // Now the older load can finish, after the newer one. If it still filled the grid, the highlight
  // would be a hair style and not the current colour.
  Context().UmaMap().ActiveAvatarDefinition = definition;
  Advance(500ms);
  EXPECT_THAT(Highlighted(), ElementsAre(Actor().CurrentHairColor()));
}

/// An owned hoodie whose bundle the content host serves cut to 1,000 bytes, so that it can never be put on.
class ABrokenWearable : public EditorJourney {
 protected:
  static constexpr auto kBundle = "wearables/female/hoodie-0031-zip_skin0000.glb";
  static constexpr auto kBroken = "hoodie-0031-zip_skin0000";

  ABrokenWearable() {
    // Set before the editor starts, so the very first download is already cut short. The answer is
    // still a 200, which makes the content the only sign of trouble.
    Cloud.Answer(kBundle, 200, Platform::ReadFile(QString(KIVOS_PACK_DIR) + '/' + kBundle).left(1000));
  }
};

TEST_F(ABrokenWearable, TappedLeavesTheRingOnWhatIsWorn) {
  struct Case {
    const char* What;
    QStringList Taps;  ///< With no wait in between.
    QString Worn;
  };
  const Case kCases[] = {
      {"alone", {kBroken}, kHoodie},
      {"while another goes on", {kOtherHoodie, kBroken}, kOtherHoodie},
      {"before another", {kBroken, kOtherHoodie}, kOtherHoodie},
  };
  StartEditing();
  Open("Tops", "hoodie");
  for (const auto& [what, taps, worn] : kCases) {
    SCOPED_TRACE(what);
    // Each case starts from the same hoodie; otherwise the third would begin with its expected
    // result already on.
    Choose(kHoodie);
    Picture("editor-broken-wearable-before");
    // Plain taps, not Choose, so that the next one arrives while the load before it is under way.
    for (const QString& tap : taps) Tap(tap);
    WaitForAvatar();
    StepFrames();
    Picture(QString("editor-broken-wearable-tapped-") + QString(what).replace(' ', '-'));
    EXPECT_TRUE(Actor().IsWearingAsset(worn));
    EXPECT_FALSE(Actor().IsWearingAsset(kBroken));
    // The ring and the buttons' own `selected` are checked apart, since either could stay on the
    // broken item while the actor wears the right one.
    EXPECT_THAT(Highlighted(), ElementsAre(worn));
    EXPECT_TRUE(Item(worn).property("selected").toBool());
    EXPECT_FALSE(Item(kBroken).property("selected").toBool());
    EXPECT_TRUE(Shows("info"));
  }
  EXPECT_TRUE(Log.Contains(QString("Error loading asset: ") + kBroken));

  // A later tap tries again, and once the host serves it whole, it goes on.
  Cloud.Restore();
  // The earlier failure must not be remembered: the same item is loaded anew.
  Choose(kBroken);
  EXPECT_TRUE(Actor().IsWearingAsset(kBroken));
  EXPECT_THAT(Highlighted(), ElementsAre(kBroken));
}

using TheFirstEntry = AccountJourney;

/// The text of the shown, selected button of that kind on the page, or "none".
template <class Button>
QString Chosen(const QQuickItem& page) {
  for (const Button* button : Engine::Descendants<Button>(&page)) {
    if (button->isVisible() && button->IsSelected()) return button->property("text").toString();
  }
  return "none";
}

// A user sees the frames one after another, so each one from the editor's first showing until its grid is filled must
// show the first category with its shot, and the choices or that they are on their way: never an empty grid, nor an
// empty closet.
TEST_F(TheFirstEntry, AfterSignUpShowsInEveryFrameTheFirstCategoryAndNoEmptyGrid) {
  SignUpByEmail();
  SendTheMailedCode(ScreenNames::BirthdayScreen);
  Tap("2006");
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  Tap("Female");

  // Fetched before the editor is shown, so that the frames leading up to its first showing can be
  // watched too.
  const auto& editor = *Context().ScreenService().GetScreen<UI::AtelixRuzoduDcreen>(ScreenNames::AtelixRuzoduDcreen);
  const auto& choices = editor.AssetPanel().Choices();
  const auto filled = [&] { return !choices.empty() && Shows(choices.front().LabelText); };
  // What the window shows, in words.
  const auto seen = [&] {
    if (!editor.isVisible()) return QString("the page before");
    // The first match wins, so a filled grid is reported as such even if a loading sign is still
    // up. "empty" is left for a grid that shows neither choices nor any word about them.
    const QString grid = filled()               ? "filled"
                         : Shows(kEmptyCloset)  ? "the empty closet"
                         : Shows("gridLoading") ? "loading"
                                                : "empty";
    return QString("category %1, subcategory %2, grid %3, camera at %4 m")
        .arg(Chosen<UI::CategoryButton>(editor), Chosen<UI::SubcategoryButton>(editor), grid)
        .arg(Engine::Camera::Main()->Transform().Position().y, 0, 'f', 2);
  };

  WaitFor("the editor", [&] { return editor.isVisible(); });
  QStringList frames;  // One for each frame: 60 a second.
  const auto look = [&] {
    frames.append(seen());
    // Every third frame is 50 ms apart. Sizes 1, 4 and 7 give the names 0000, 0050 and 0100.
    if (frames.size() % 3 == 1)
      Picture(QString("editor-first-entry-%1").arg(frames.size() / 3 * 50, 4, 10, QChar('0')), 0s);
  };
  // The look comes before the test, so the frame in which the grid fills is recorded as well.
  WaitFor("the grid", [&] {
    look();
    return filled();
  });
  // Twelve more frames, or 200 ms, catch a camera or selection that still moves after the grid is
  // filled.
  for (int settled = 0; settled < 12; ++settled) {
    StepFrames();
    look();
  }

  // The shot that the editor settles on is that of its first category, "Avatar".
  const QString shot = frames.back().section(", ", 3);
  QStringList wrong;
  QStringList every50ms;
  for (int index = 0; index < frames.size(); ++index) {
    const QString& what = frames[index];
    const QString at = QString("%1 ms: ").arg(index * 50 / 3, 4, 10, QChar('0'));
    // While the grid loads, any subcategory will do; once it is filled, it has to be Hair.
    // Category and shot must be right in both cases.
    const bool fine = what == "the page before" || what == "category Avatar, subcategory Hair, grid filled, " + shot ||
                      (what.startsWith("category Avatar, ") && what.endsWith("grid loading, " + shot));
    if (!fine) wrong.append(at + what);
    // The failure message lists a frame for every 50 ms, good or bad, to show what surrounded the
    // wrong ones.
    if (index % 3 == 0) every50ms.append(at + what);
  }
  EXPECT_THAT(wrong, IsEmpty()) << every50ms.join('\n').toStdString();
  Picture("editor-first-entry");
  EXPECT_TRUE(Item("categoryAvatar").property("selected").toBool());
  EXPECT_FALSE(Shows(kEmptyCloset));
}

TEST_F(EditorTest, AnEmptyClosetSaysSoOutsideTheAvatar) {
  Cloud.Answer("GetCloset", 200, "[]");
  StartEditing();
  // The avatar's own category has choices that do not come from the closet, so it never claims to
  // be empty.
  EXPECT_FALSE(Shows(kEmptyCloset));
  Tap("categoryTops");
  Picture("editor-empty-closet");
  EXPECT_TRUE(Shows(kEmptyCloset));
  EXPECT_FALSE(Shows("Shirts"));
  Tap("categoryAvatar");
  EXPECT_FALSE(Shows(kEmptyCloset));
}

TEST_F(EditorTest, APurchaseOpensItsSubcategoryAndEachTapIsHeardOnce) {
  StartEditing();
  Context().EventBus().Fire(EventTypes::AssetScreenLoadingDone);
  StepFrames(2);
  QStringList heard;
  Context().EventBus().Subscribe(EventTypes::AtelixSubCategoryButtonClick, &Editor(),
                                 [&](const QString& name) { heard.append(name); });

  Context().EventBus().Fire(EventTypes::AtelixAvatarNewAssetPurchased, QString("skirt"));
  // One purchase is heard as two clicks, first "pants" and then "skirt", each a single time.
  // Subscribing late keeps the clicks of the start out of the list.
  EXPECT_THAT(heard, ElementsAre("pants", "skirt"));
  Context().EventBus().Fire(EventTypes::AtelixAvatarNewAssetPurchased, QString("cape"));
  EXPECT_THAT(Log.Errors(), ElementsAre("Parent category doesn't exists for cape"));
  // An unknown subcategory is logged and leaves the selection where it was.
  EXPECT_TRUE(Item("skirt").property("selected").toBool());
}

TEST_F(EditorTest, ADragTurnsTheAvatarWithTheFingerAndItSpinsOn) {
  StartEditing();
  const auto yaw = [] {
    // The forward axis is turned with the actor and measured about y: unturned it stays (0, 0, 1)
    // and gives 0 degrees, and turned to (1, 0, 0) it gives 90.
    const glm::vec3 front = Actor().Transform().Rotation() * glm::vec3(0, 0, 1);
    return glm::degrees(std::atan2(front.x, front.z));
  };
  Drag({20, 700}, {300, 700});
  EXPECT_EQ(yaw(), 0) << "the sheet is not the turntable";

  Drag({100, 300}, {220, 300});
  const float atRelease = yaw();
  // A drag of 120 points must turn the avatar visibly but by less than 25 degrees, which leaves
  // the further turn below to its spin alone.
  EXPECT_THAT(atRelease, testing::AllOf(testing::Gt(10), testing::Lt(25)));
  Advance(300ms);
  EXPECT_GT(yaw(), atRelease + 10);
}

TEST_F(EditorTest, TheStoreTooltipShowsOncePerInstallation) {
  const auto tooltip = "Find new looks in the shop";
  StartSignedIn();
  EXPECT_FALSE(Shows(tooltip));
  WaitForGrid();
  Picture("editor-store-tooltip", 2500ms);
  Tap(tooltip);
  Advance(300ms);
  EXPECT_FALSE(Shows(tooltip));

  Launch();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  // Longer than the 2.5 seconds after which the tooltip was up the first time, so its absence is
  // not just a matter of looking too early.
  Advance(3s);
  EXPECT_FALSE(Shows(tooltip));
  EXPECT_FALSE(Shows("Debug menu"));
}

TEST_F(EditorTest, TheDebugMenuWorksInDevelopment) {
  // Set before the start, as the menu is absent without it; the test above checks that side.
  Platform::Settings::Set("Development", true);
  StartEditing();
  Tap("Debug menu");
  EXPECT_EQ(Item("contentEnvironment").property("currentText"), "production_v1");
  Tap("Disable Collisions");
  EXPECT_FALSE(Context().ResolveCollisions);
  Tap("Enable Collisions");
  EXPECT_TRUE(Context().ResolveCollisions);
  Tap("Enable Asset Labels");
  Open("Tops", "shirt");
  Tap("contentDelivery");
  Picture("debug-menu");
  Tap("S3");
  EXPECT_TRUE(Context().CatalogSyncService().GetCatalogUrl().value_or("").endsWith("/catalog.json"));
  EXPECT_TRUE(Context().ShowAssetLabels);
  Tap("Debug menu");
  EXPECT_FALSE(Shows("contentDelivery"));
}

TEST_F(EditorTest, Pictures) {
  StartEditing();
  Picture("editor-avatar-hair");
  for (const char* subcategory : {"hairColor", "skinColor", "eyes", "eyeColor", "lips"}) {
    ChooseAnother("Avatar", subcategory);
    Picture(QString("editor-avatar-") + subcategory);
  }
  const std::pair<QString, QString> kViews[] = {
      {"Tops", "shirt"}, {"Bottoms", "pants"}, {"Shoes", "shoes"}, {"Head", "glasses"}, {"Extras", "bag"}};
  for (const auto& [category, subcategory] : kViews) {
    ChooseAnother(category, subcategory);
    Picture("editor-" + category.toLower());
  }

  ChooseAnother("Tops", "jacket");
  const auto& index = Context().AssetManager().AssetIndex()->Assets;
  // The asset with the most labels fills the sheet the furthest. The index must not be empty,
  // since max has no answer for an empty range.
  const auto fanciest = std::ranges::max(index, {}, [](const auto& asset) { return asset.Labels.size(); });
  Editor().ShowAssetInfoButton(true, fanciest);
  Tap("info");
  WaitFor("the picture", [&] { return !Item("infoPicture").property("empty").toBool(); });
  Picture("editor-info-sheet", 600ms);
  TapAt({200, 40});
  Advance(600ms);

  Tap("home");
  Picture("editor-save-dialog");
  Tap("Save");
  WaitFor("Kivo saved");
  Picture("home-saved", 700ms);
  Picture("home", 1s);
  Tap("settings");
  Picture("home-settings");
  Tap("signOut");
  Picture("home-sign-out");

  // Declining keeps the session, which the wide picture below still needs.
  Tap("Stay");
  Advance(300ms);
  BackToEditor();
  ChooseAnother("Tops", "hoodie");
  const qreal narrow = Editor().width();
  Engine::Display::Instance()->SetResolution({900, 700});
  // The resize reaches the page some frames later, so the picture waits until the editor is wider
  // than before.
  WaitFor("the new size", [&] { return Editor().width() > narrow; });
  Picture("editor-wide-window");
}

}  // namespace
}  // namespace Kivos::Testing
