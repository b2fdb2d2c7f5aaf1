/*
 * Drives the birthday wheels, the loading bar and the login stepper through a real window, and
 * checks the list of country codes without one. The birthday tests share a fixture that opens the
 * page on a chosen day and reads back both the date and where the labels lie, so a wheel that
 * disagrees with its date is noticed. Time passes only in frames, so each `Advance` is what lets
 * an animation finish.
 */
#include <QRegularExpression>
#include <QTest>

#include "support/ui_test.h"
#include "ui/account/birthday/birthday_screen.h"
#include "ui/account/country/country_code_model.h"
#include "ui/account/onboarding/loading_bar.h"
#include "ui/account/prototype/account_prototype_ux.h"

namespace Kivos::Testing {
namespace {

// Wheels are found by object name, such as "yearWheel", and entries by the text of their labels.
class BirthdayPicker : public UiTest {
 protected:
  void OpenOn(QDate today) {
    // A test may open several pages in turn; the old one has to go, or its wheels could be found
    // instead of the new ones.
    Engine::Destroy(page_);
    // Set before the page is loaded, because the date it opens on follows from this clock.
    Engine::FrameLoop::Instance().SetUtcNow(QDateTime(today, {12, 0}));
    page_ = &Load<UI::BirthdayScreen>("BirthdayPage { anchors.fill: parent }");
    Advance(200ms);
  }

  QDate Date() const { return page_->BirthdayPicker()->Birthday(); }
  UI::BirthdayWidgetScrollGroup& Wheel(const QString& name) const {
    return *qobject_cast<UI::BirthdayWidgetScrollGroup*>(&Item(name + "Wheel"));
  }
  void Turn(const QString& wheel, int index) {
    // Takes an index from 0, not a value: 9 on the month wheel is October. The second lets the
    // wheel come to rest.
    Wheel(wheel).SetSelectedIndex(index);
    Advance(1s);
  }
  /// How far the label lies from the wheel's middle line.
  qreal OffsetOf(int label, const QString& wheel) const {
    return CentreOf(Item(QString::number(label))).y() - CentreOf(Wheel(wheel)).y();
  }

 private:
  UI::BirthdayScreen* page_ = nullptr;
};

TEST_F(BirthdayPicker, OpensEighteenYearsBack) {
  for (const QDate today : {QDate(2026, 5, 15), QDate(2026, 1, 20), QDate(2028, 2, 29), QDate(2026, 12, 31)}) {
    OpenOn(today);
    // Where the day does not exist, `addYears` takes the last of the month: 2028-02-29 gives
    // 2010-02-28.
    EXPECT_EQ(Date(), today.addYears(-18)) << today.toString().toStdString();
  }
}

TEST_F(BirthdayPicker, OffersOnlyRealDatesOfSomeoneOldEnough) {
  OpenOn({2026, 5, 15});
  // Years run backwards from 2013, thirteen before today, so 114 entries end at 1900 and index 4
  // is 2009.
  EXPECT_EQ(Wheel("year").Count(), 114);
  Turn("month", 9);
  Turn("day", 30);
  // October 31 has no match in February, so the day drops to 29 in the leap year 2008, and to 28
  // in 2009.
  Turn("month", 1);
  EXPECT_EQ(Date(), QDate(2008, 2, 29));
  Turn("year", 4);
  EXPECT_EQ(Date(), QDate(2009, 2, 28));
  EXPECT_EQ(OffsetOf(28, "day"), 0);

  Turn("month", 9);
  // In the latest year, the wheels end at the limit itself: October 28 is pulled back to May 15,
  // and only five months remain.
  Turn("year", 0);
  EXPECT_EQ(Date(), QDate(2013, 5, 15));
  EXPECT_EQ(Wheel("month").Count(), 5);
}

TEST_F(BirthdayPicker, AWheelIsTappedDraggedAndFlickedAndAlwaysSnaps) {
  OpenOn({2026, 5, 15});
  const QPointF middle = CentreOf(Wheel("year"));
  // Two years for 96 pixels makes a row 48 high, with earlier years further down.
  TapAt(middle + QPointF(0, 96));
  Advance(1s);
  EXPECT_EQ(Date().year(), 2006);

  // Pulling down brings back later years. The rest before letting go takes away the speed, so this
  // is a drag and not a flick.
  Drag(middle, middle + QPointF(0, 130), 400ms, 500ms);
  Advance(1s);
  EXPECT_EQ(Date().year(), 2008);
  EXPECT_EQ(OffsetOf(2008, "year"), 0);

  Drag(middle + QPointF(0, 100), middle - QPointF(0, 100), 100ms);
  const int atRelease = Date().year();
  Advance(5s);
  // The wheel must run on by more than five years after the release, and still stop exactly on a
  // row.
  EXPECT_LT(Date().year(), atRelease - 5);
  EXPECT_EQ(OffsetOf(Date().year(), "year"), 0);
}

TEST_F(BirthdayPicker, TheMouseWheelAndTheArrowKeysTurnAWheel) {
  OpenOn({2026, 5, 15});
  const QPointF over = CentreOf(Wheel("day"));
  QWheelEvent notch(over, over, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  notch.setTimestamp(QTest::lastMouseTimestamp += 500);  // Qt derives later flicks from these dates.
  QCoreApplication::sendEvent(Display.Window(), &notch);
  Advance(2s);
  EXPECT_GT(Date().day(), 15);
  EXPECT_EQ(OffsetOf(Date().day(), "day"), 0);

  // Tab leads to the month wheel, where Up goes one entry back, from May to April.
  Press(Qt::Key_Tab);
  Press(Qt::Key_Up);
  EXPECT_EQ(Date().month(), 4);
}

TEST_F(BirthdayPicker, AFingerWorksAsTheMouseDoes) {
  OpenOn({2026, 5, 15});
  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  const auto touch = [&](QPointF at) {
    // The sequence sends its events when the temporary dies at the end of the statement, so press
    // and release arrive a frame apart.
    QTest::touchEvent(Display.Window(), screen.get()).press(0, at.toPoint());
    StepFrames();
    QTest::touchEvent(Display.Window(), screen.get()).release(0, at.toPoint());
    Advance(1s);
  };
  touch(CentreOf(Item("Jul")));
  EXPECT_EQ(Date().month(), 7);
  touch(CentreOf(Item("Continue")));
  EXPECT_TRUE(Shows("Please wait"));
}

TEST(CountryCodes, ListEveryCountryInTheAgreedForm) {
  const auto& countries = UI::CountryCodeModel::CountryCodes();
  EXPECT_GE(countries.size(), 249u);
  // The three codes are joined by spaces: "44 GB GBR" passes, while "+44 GB GBR" does not.
  const QRegularExpression form(R"(^\d{1,3}(-\d{3})? [A-Z]{2} [A-Z]{3}$)");
  for (const UI::CountryCodeInfo& info : countries) {
    const QStringList parts{info.CountryCode, info.GetShortIsoCode(), info.GetLongIsoCode()};
    EXPECT_TRUE(form.match(parts.join(' ')).hasMatch()) << info.ToJson().toStdString();
  }
  EXPECT_EQ(UI::CountryCodeInfo().GetLongIsoCode(), "USA");
}

using AccountWidgetsAndPictures = UiTest;

TEST_F(AccountWidgetsAndPictures, OnlyFullProgressFillsTheBarAndOnlyOnce) {
  auto& bar = Load<UI::LoadingBar>("LoadingBar { width: 300; progressBar: fill; Item { id: fill } }");
  int filled = 0;
  bar.OnProgressBarFilled.Add(&Canvas, [&] { ++filled; });
  bar.SetProgress(0.999f);
  Advance(3s);
  EXPECT_EQ(filled, 0);
  // Progress beyond 1 counts as full, and is reported once however long the bar stays so.
  bar.SetProgress(7);
  Advance(3s);
  EXPECT_EQ(filled, 1);

  auto& narrow = Load<UI::LoadingBar>("LoadingBar { width: 100; progressBar: Item {} }");
  narrow.OnProgressBarFilled.Add(&Canvas, [&] { ++filled; });
  // No progress was ever set on this bar; losing its width is enough, within one frame.
  narrow.setWidth(0);
  StepFrames();
  EXPECT_EQ(filled, 2) << "a bar of no width is full at once";
}

TEST_F(AccountWidgetsAndPictures, TheStepperIgnoresPressesWhileItSwitchesAndRaisesItsEnds) {
  auto& stepper = Load<UI::AccountPrototypeUX>("LoginStepper {}");
  QStringList ends;
  stepper.OnCompleteLoginUX.Add(&Canvas, [&] { ends << "complete"; });
  stepper.OnBackButtonPressedOnFirstScreen.Add(&Canvas, [&] { ends << "back"; });
  Tap("Back");
  Tap("Next");
  // Comes one frame after the first press, during the switch. Were it obeyed, the stepper would go
  // past "Password" and raise "complete" too early.
  Tap("Next");
  Picture("prototype-stepper", 1s);
  EXPECT_EQ(stepper.CurrentScreen().ScreenName, "Password");
  EXPECT_FALSE(Shows("Email address"));
  // "Password" is the last screen, so this raises "complete" and stays there, and Back then
  // returns to the first.
  Tap("Next");
  Tap("Back");
  Advance(1s);
  // The first screen has slid all the way back, not just become visible.
  EXPECT_EQ(Item("What's your email?").mapToScene({0, 0}).x(), 24);
  EXPECT_THAT(ends, testing::ElementsAre("back", "complete"));
}

}  // namespace
}  // namespace Kivos::Testing
