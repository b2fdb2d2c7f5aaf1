/*
 * Drives the app through taps and drags on the home screen and the ways out of it: photos saved to
 * an album, links handed to the system, the store, signing out, and a long run of random input.
 * Each test begins in the editor through `StartEditing`, and reaches home by leaving it unsaved.
 * Outcomes are read from the screen, the album folder, the recorded links, the requests that the
 * sandboxed backend received, and the log.
 */
#include <QDir>
#include <QRandomGenerator>

#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/settings.h"
#include "services/store/timer_sync_service.h"
#include "support/editor_journey.h"
#include "support/opened_links.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeTest : public EditorJourney {
 protected:
  // The gallery's root is set outside the fixture's own state, so the destructor puts it back to
  // empty for whatever runs next.
  HomeTest() { Platform::Gallery::SetRoot(TempPath("Pictures")); }
  ~HomeTest() override { Platform::Gallery::SetRoot({}); }

  void StartAtHome() {
    StartEditing();
    LeaveWithoutSaving();
    Advance(1100ms);
    WaitForAvatar();
  }

  // Needs the welcome screen to be showing, and ends in the editor with its grid loaded, not at
  // home.
  void SignInByHand(const Account& account) {
    Tap("I already have an account");
    WaitForScreen(ScreenNames::UserLoginScreen);
    Tap("Email");
    Fill("emailField", account.Username);
    Fill("passwordField", account.Password);
    Tap("nextButton");
    WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
    WaitForGrid();
  }

  // `entryList` sorts by name, so "capture 2.png" comes before "capture.png": a space sorts before
  // a dot. A folder that does not exist gives an empty list.
  QStringList Album() const { return QDir(TempPath("Pictures/Kivos")).entryList(QDir::Files); }

  OpenedLinks Links;
};

TEST_F(HomeTest, EachPhotoGetsItsOwnFileInTheAlbum) {
  StartAtHome();
  Tap("photo");
  Tap("photo");  // While the first is being saved.
  WaitFor("Photo saved");
  Picture("home-photo-saved");
  Advance(3500ms);
  EXPECT_THAT(Album(), ElementsAre("capture.png"));

  const QImage photo(TempPath("Pictures/Kivos/capture.png"));
  // An assertion that stops the test, as the pixels read below lie within this size.
  ASSERT_EQ(photo.size(), QSize(414, 896));
  const QImage screen = Grab();
  EXPECT_EQ(photo.pixelColor(5, 450), screen.pixelColor(5, 450)) << "the same backdrop";
  EXPECT_NE(photo.pixelColor(40, 820), screen.pixelColor(40, 820)) << "without the dock";
  // Smooth scaling to a single pixel averages the whole patch around the head, so the check does
  // not hang on one pixel.
  const QImage head = photo.copy(150, 130, 114, 120).scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  EXPECT_LT(head.pixelColor(0, 0).lightness(), 190) << "the avatar, darker than the backdrop";

  Tap("photo");
  WaitFor("Photo saved");
  EXPECT_THAT(Album(), ElementsAre("capture 2.png", "capture.png"));

  // Lets the last message go; otherwise the next wait for "Photo saved" could be met by the old
  // one.
  Advance(3500ms);
  // With this setting on, the photo is looked for in the streaming assets folder instead of the
  // album. That path is redirected only for the one photo.
  Platform::Settings::Set("Development", true);
  const QString installed = Platform::StreamingAssetsPath();
  Platform::SetStreamingAssetsPath(TempPath("assets"));
  Tap("photo");
  WaitFor("Photo saved");
  Platform::SetStreamingAssetsPath(installed);
  EXPECT_TRUE(QFile::exists(TempPath("assets/capture.png")));
}

TEST_F(HomeTest, APhotoThatCannotBeSavedSaysWhy) {
  StartAtHome();
  // A plain file takes the name of the album's folder, so the folder cannot be made.
  Platform::WriteFile(TempPath("Pictures/Kivos"), "not a folder");
  Tap("photo");
  EXPECT_EQ(WaitForToast(), "Your picture could not be saved, please try again!");
  EXPECT_FALSE(Shows("Photo saved"));
  Advance(3500ms);

  // Now the root itself is a plain file, which leads to the message about permission instead.
  Platform::Gallery::SetRoot(TempPath("Pictures/Kivos"));
  Tap("photo");
  Tap("photo");
  EXPECT_EQ(WaitForToast(), "To save your Kivo you need to provide corresponding permission!");
  Advance(2500ms);
  // The link opens only some time after the toast: not yet after 2.5 seconds, but within one more.
  // Two taps open it once.
  EXPECT_THAT(Links.Urls, IsEmpty());
  Advance(1s);
  EXPECT_THAT(Links.Urls, ElementsAre(QUrl::fromLocalFile(TempPath("Pictures")).toString()));
}

TEST_F(HomeTest, LinksOpenThroughTheSystem) {
  Platform::Settings::Set("DiscordInviteUrl", "https://chat.example/invite");
  Platform::Settings::Set("GiphyDynamicLinkUrl", "https://link.example");
  Platform::Settings::Set("GiphyUploadUrl", "https://gifs.example/upload/kivos/");
  const auto gifLink = [](const QString& id) {
    return "https://link.example/?link=https://gifs.example/upload/kivos/" + id +
           "&apn=com.giphy.messenger&isi=974748812&ibi=com.giphy.giphyformessenger&efr=1";
  };
  StartAtHome();

  Cloud.Fail("GetRuzodud");
  Tap("gifs");
  WaitFor("the lookup to fail", [&] { return Log.Contains("Cannot open the GIF page"); });
  Tap("chat");
  // The id holds `&` and `=`, which must arrive as `%26` and `%3D`. Left bare, they would end the
  // `link` parameter and add a second `apn`.
  Cloud.Answer("GetRuzodud", 200, R"([{"avatarId": "a1-b2&apn=evil", "gender": "female"}])");
  Tap("gifs");
  // The chat link is already the first entry and the failed lookup added none, so a second entry
  // is the GIF page.
  WaitFor("the link", [&] { return Links.Urls.size() > 1; });
  EXPECT_THAT(Links.Urls, ElementsAre("https://chat.example/invite", gifLink("a1-b2%26apn%3Devil")));
}

TEST_F(HomeTest, APartnerIsGreetedAndTheStoreLeadsBackToWhereItWasOpened) {
  StartEditing();
  Context().DeepLinkOrigin = "giphy";
  // The editor has to come first, as home is reached by leaving it.
  for (const QString& screen : {ScreenNames::AtelixRuzoduDcreen, ScreenNames::HomeScreen}) {
    if (screen == ScreenNames::HomeScreen) {
      LeaveWithoutSaving();
      Picture("home-partner-tooltip", 1500ms);
      Tap("GOT IT");
      EXPECT_FALSE(Shows("partnerTooltip"));
    }
    Tap("shop");
    WaitForScreen(ScreenNames::StoreScreen);
    Advance(1s);
    EXPECT_FALSE(Actor().Object().ActiveSelf());
    Tap("storeClose");
    WaitForScreen(screen);
    WaitForAvatar();
    EXPECT_TRUE(Actor().Object().ActiveSelf());
  }
}

TEST_F(HomeTest, NothingOfOneUserIsLeftForTheNext) {
  constexpr auto kHoodie = "hoodie-0030-pullover_skin0001";
  const Account ada = StartEditing();
  const Account bob = Cloud.AddUser("bob@example.com");
  // Bob's avatar differs from Ada's in body type, hoodie and hair colour, so anything left over
  // from either shows in the checks below.
  Cloud.AddAvatar(bob.UserId, "male", Context().AvatarDefinitionManager().GetDefaultKivoForBodyType("male")->ToJson());
  Open("Tops", "hoodie");
  Choose(kHoodie);
  const QString adasHair = ChooseAnother("Avatar", "hairColor");
  Save();
  WaitFor("Kivo saved");
  // The ceiling for every later round: a scene object left behind by a sign-out would push the
  // count above it.
  const std::size_t sceneObjects = Engine::GameObject::Roots().size();

  const auto identityRequests = [this] {
    return std::ranges::count_if(Cloud.Requests(),
                                 [](const auto& request) { return !request.Header("x-amz-target").isEmpty(); });
  };
  for (int round = 0; round < 10; ++round) {
    // A `QPointer` turns null once its object is destroyed, which shows that the sign-out really
    // ended both.
    const QPointer<QObject> ticker = &Context().TimerSyncService();
    const QPointer<QObject> editor = &Editor();
    const auto asked = identityRequests();
    SignOut();
    EXPECT_EQ(identityRequests(), asked) << "a sign-out is the device's alone, and nothing of it can be lost";
    EXPECT_FALSE(ticker || editor);
    EXPECT_FALSE(Context().StateManager().HasState(StateNames::UserToken));

    // Ada is signed in at the start, so round 0 goes to Bob, round 1 back to Ada, and each round
    // changes the user.
    const bool isAda = round % 2 == 1;
    SignInByHand(isAda ? ada : bob);
    EXPECT_EQ(Definition().BodyTypeLabel, isAda ? "female" : "male");
    EXPECT_EQ(Actor().IsWearingAsset(kHoodie), isAda);
    EXPECT_EQ(Actor().HasHairColor(adasHair), isAda);
    EXPECT_LE(Engine::GameObject::Roots().size(), sceneObjects);
    LeaveWithoutSaving();
  }

  SignOut();
  // A fresh launch must also find nobody signed in.
  Launch();
  WaitForScreen(ScreenNames::WelcomeScreen);
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

TEST_F(HomeTest, RandomTapsAndDragsBreakNothing) {
  const Account ada = StartEditing();
  // A fixed seed draws the same numbers on each run, so a failure can be repeated.
  QRandomGenerator random(9);
  const auto anywhere = [&] { return QPointF(random.bounded(414), random.bounded(896)); };
  // Most of the screen is avatar, so half of the taps aim at the buttons that lead somewhere.
  const QStringList targets{"home", "undo",     "info",    "Save", "Leave without saving",
                            "edit", "settings", "signOut", "Stay"};

  std::map<QString, int> inputs;
  for (int input = 0; input < SoakCount(2000); ++input) {
    ++inputs[CurrentScreen()];
    // Kinds 0 to 3 aim at a named button, falling back to a random point if it is not found; 9
    // drags between two random points.
    const int kind = random.bounded(10);
    const QQuickItem* target = kind < 4 ? Find(targets[random.bounded(targets.size())]) : nullptr;
    const QPointF from = target ? CentreOf(*target) : anywhere();
    if (kind == 9) {
      Drag(from, anywhere(), 50ms);
    } else {
      TapAt(from);
    }
    // Between none and two frames pass, so an input can land while the last one is still taking
    // effect.
    StepFrames(random.bounded(3), 100ms);

    if (CurrentScreen() == ScreenNames::StoreScreen) {
      Advance(500ms, 100ms);
      Tap("storeClose");
      WaitFor("the way back", [] { return CurrentScreen() != ScreenNames::StoreScreen; });
    } else if (!Context().StateManager().HasState(StateNames::UserToken)) {
      WaitForScreen(ScreenNames::WelcomeScreen);
      SignInByHand(ada);
    }
  }
  // Guards against a run that passes because it was stuck on some other screen.
  EXPECT_GT(inputs[ScreenNames::AtelixRuzoduDcreen], 400);
  EXPECT_GT(inputs[ScreenNames::HomeScreen], 200);

  // Whatever is open can be closed, and the look can still be saved.
  Advance(2s);
  // "edit" comes last because it leads from home back to the editor, where the grid and the save
  // below are.
  for (const char* way : {"Stay", "Leave without saving", "closeInfo", "edit"}) {
    if (Shows(way)) way == QString("closeInfo") ? TapAt({200, 40}) : Tap(way);
    Advance(2s);
  }
  WaitForGrid();
  Save();
  WaitFor("Kivo saved");
  EXPECT_THAT(Log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Kivos::Testing
