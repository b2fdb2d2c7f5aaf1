/*
 * Takes the running app from its welcome screen through screen transitions and checks what is
 * announced, active and drawn before, during and after them. The fixture collects the names that
 * ScreenView events carry, which the tests compare with the switches they asked for. A test starts
 * a transition as a task, advances the time part of the way to look at the middle, and awaits the
 * task for the end.
 */
#include <unordered_map>

#include "support/errors.h"
#include "support/journey.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;
using enum TransitionType;

class Screens : public Journey {
 protected:
  void SetUp() override {
    Launch();
    WaitForScreen(ScreenNames::WelcomeScreen);
    // Subscribed only once the welcome screen is up, so Viewed starts with the first switch that a
    // test asks for.
    Context().EventBus().Subscribe(EventTypes::ScreenView, &listener_, [this](const QString& name) { Viewed << name; });
  }

  static UI::ScreenService& Service() { return Context().ScreenService(); }
  // The name must be that of an existing screen: GetScreen gives null for others, such as
  // FinishedScreen.
  static bool IsActive(const QString& name) { return Service().GetScreen(name)->IsActive(); }

  QStringList Viewed;

 private:
  // Declared after Viewed and so destroyed before it.
  QObject listener_;
};

TEST_F(Screens, NoneSwitchesBeforeItReturnsAndTheCurrentScreenIsNoSwitch) {
  EXPECT_TRUE(Service().TransitionTo(ScreenNames::WelcomeScreen, Fade).IsDone());
  EXPECT_TRUE(Service().TransitionTo(ScreenNames::GenderScreen, None).IsDone());
  EXPECT_THAT(Viewed, ElementsAre(ScreenNames::GenderScreen));
  EXPECT_FALSE(IsActive(ScreenNames::WelcomeScreen));
}

TEST_F(Screens, OverlappingTransitionsRunInTurnAndRefusedOnesChangeNothing) {
  Forget(Service().TransitionTo(ScreenNames::SignUpScreen, SlideLeft));
  const Task<> unsupported = Service().TransitionTo(ScreenNames::FinishedScreen, None);
  const Task<> last = Service().TransitionTo(ScreenNames::GenderScreen, Fade);
  EXPECT_FALSE(IsActive(ScreenNames::GenderScreen));
  // Requests run in turn, so awaiting the last one also sees the slide to SignUpScreen through.
  Await(last);

  EXPECT_THAT(Viewed, ElementsAre(ScreenNames::SignUpScreen, ScreenNames::GenderScreen));
  EXPECT_FALSE(IsActive(ScreenNames::SignUpScreen));
  EXPECT_EQ(ErrorOf(unsupported),
            "Error: Screen Service received Transition request for unsupported Screen: FinishedScreen");
  EXPECT_EQ(ErrorOf(Service().TransitionTo("", None)),
            "Error: Screen Service received Transition Request using empty Screen name");
  EXPECT_EQ(CurrentScreen(), ScreenNames::GenderScreen);
  EXPECT_EQ(Service().GetScreen(ScreenNames::FinishedScreen), nullptr);
}

TEST_F(Screens, DuringATransitionNoModelListensAndNoPressLands) {
  const Task<> transition = Service().TransitionTo(ScreenNames::GenderScreen, Fade);
  Advance(200ms);
  EXPECT_TRUE(IsActive(ScreenNames::WelcomeScreen) && IsActive(ScreenNames::GenderScreen));
  // A model still listening would add a screen to Viewed, and a tap that landed would bring up
  // "Please wait". The second after the transition gives a late effect time to show.
  Context().EventBus().Fire(EventTypes::WelcomeNextButtonClick);
  Tap("Female");
  Await(transition);
  Advance(1s);
  EXPECT_THAT(Viewed, ElementsAre(ScreenNames::GenderScreen));
  EXPECT_FALSE(Shows("Please wait"));
}

TEST_F(Screens, NoShadowShowsThroughAPageWhileNoAvatarStandsOnIt) {
  Forget(Service().TransitionTo(ScreenNames::SignUpScreen, Fade));
  Advance(165ms);
  const QImage halfway = Grab();
  // The page is alike across its width, and the ground shadow would lie in the middle.
  const int y = halfway.height() * 81 / 100;
  const int middle = halfway.pixelColor(halfway.width() / 2, y).lightness();
  const int edge = halfway.pixelColor(halfway.width() - 4, y).lightness();
  EXPECT_NEAR(middle, edge, 3);
}

/// The share of the picture that is not its commonest colour: about 0 for a blank one.
double Variety(const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, int> counts;
  int commonest = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    // Counts only grow, so the running maximum is the final one and needs no second pass.
    for (int x = 0; x < pixels.width(); ++x) commonest = std::max(commonest, ++counts[pixels.pixel(x, y)]);
  }
  // With 9,700 of 10,000 pixels in one colour this gives 0.03. A null picture gives 0/0, a NaN,
  // which fails EXPECT_GT as well.
  return 1 - static_cast<double>(commonest) / (pixels.width() * pixels.height());
}

TEST_F(Screens, EachTransitionDrawsAPageAllTheWay) {
  struct Case {
    const char* Picture;
    QString To;
    TransitionType Kind;
  };
  // Order matters: each case starts on the screen where the one before ended. A case that named
  // the current screen would be done at once, with no halfway picture to tell apart.
  const Case kCases[] = {
      {"transition-slide", ScreenNames::SignUpScreen, SlideLeft},
      {"transition-scale-in", ScreenNames::CountryCodeScreen, ScaleIn},
      {"transition-fade", ScreenNames::UserLoginScreen, Fade},
      {"transition-slide-right", ScreenNames::WelcomeScreen, SlideRight},
  };
  for (const auto& [picture, to, kind] : kCases) {
    SCOPED_TRACE(picture);
    const QImage before = Grab();
    const Task<> transition = Service().TransitionTo(to, kind);
    Picture(picture, 165ms);
    const QImage halfway = Grab();
    Await(transition);
    Advance(1s);
    const QImage after = Grab();
    EXPECT_EQ(CurrentScreen(), to);
    // Two per cent is about one line of text on an empty page.
    for (const QImage* drawn : {&before, &halfway, &after}) EXPECT_GT(Variety(*drawn), 0.02);
    EXPECT_NE(halfway, before) << "the way starts at once";
    EXPECT_NE(halfway, after) << "and takes its time";
  }
}

}  // namespace
}  // namespace Kivos::Testing
