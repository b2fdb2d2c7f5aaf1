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
    Context().EventBus().Subscribe(EventTypes::ScreenView, &listener_, [this](const QString& name) { Viewed << name; });
  }

  static UI::ScreenService& Service() { return Context().ScreenService(); }
  static bool IsActive(const QString& name) { return Service().GetScreen(name)->IsActive(); }

  QStringList Viewed;

 private:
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

TEST_F(Screens, Pictures) {
  Forget(Service().TransitionTo(ScreenNames::SignUpScreen, SlideLeft));
  Picture("transition-slide", 165ms);
  Advance(1s);
  Forget(Service().TransitionTo(ScreenNames::CountryCodeScreen, ScaleIn));
  Picture("transition-scale-in", 165ms);
  Advance(1s);
}

}  // namespace
}  // namespace Kivos::Testing
