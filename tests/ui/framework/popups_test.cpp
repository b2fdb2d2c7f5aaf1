/*
 * Checks dialogs, sheets, toasts and tooltips: when they answer, what they block, and when they
 * go. The fixture puts a page with one button behind them and counts its clicks, so a test can
 * tell whether a popup covers the page. Showing and hiding are animated, and many checks fall
 * before, during or after such an animation, which makes the amounts in the Advance calls
 * significant. Some tests reopen a popup on purpose while an earlier hide may still have work to
 * do.
 */
#include "support/ui_test.h"
#include "ui/framework/popups/deep_link_popup_widget.h"
#include "ui/framework/popups/dialog_widget.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/popups/ok_cancel_popup_widget.h"
#include "ui/framework/popups/sliding_popup_widget.h"
#include "ui/framework/popups/tooltip_popup_widget.h"

namespace Kivos::Testing {
namespace {

class PopupsAndPictures : public UiTest {
 protected:
  PopupsAndPictures() {
    Load("Item { anchors.fill: parent; PageBackdrop {} PillButton { x: 24; y: 48; text: 'Behind' } }");
    Engine::ButtonRef(&Item("Behind")).OnClick(&Canvas, [this] { ++clicksBehind_; });
  }

  // Compares the count before and after a real tap, so it adds a click whenever the page is
  // reachable.
  bool PageTakesTaps() {
    const int before = clicksBehind_;
    Tap("Behind");
    return clicksBehind_ > before;
  }

 private:
  int clicksBehind_ = 0;
};

TEST_F(PopupsAndPictures, ADialogAnswersOnceAfterItHasGone) {
  auto& dialog = Load<UI::OkCancelPopupWidget>(
      "ConfirmDialog { icon: 'info'; title: 'Are you sure?'; message: 'This cannot be undone.' }");
  int answers = 0;
  dialog.OnOkButtonClicked.Add(&Canvas, [&] { ++answers; });
  EXPECT_TRUE(PageTakesTaps());
  dialog.Show(0);
  Picture("popup-dialog", 5s);
  EXPECT_FALSE(PageTakesTaps());

  Tap("OK");
  Tap("OK");
  // The answer waits until the dialog has gone, and the second tap on OK must not add another.
  EXPECT_EQ(answers, 0);
  Advance(250ms);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(PageTakesTaps());

  // No frame passes between the two calls, so the dialog is hidden before it could appear.
  dialog.Show(0);
  dialog.Hide();
  StepFrames();
  EXPECT_TRUE(PageTakesTaps()) << "a popup that never got to appear leaves no shade";
}

TEST_F(PopupsAndPictures, TheKeysStayInsideAnOpenPopup) {
  auto& dialog =
      Load<UI::OkCancelPopupWidget>("ConfirmDialog { title: 'Leave?'; okText: 'Leave'; cancelText: 'Stay' }");
  // Gives the text of the focused item, or an empty string if there is none or it has no text.
  const auto focused = [this] {
    const QQuickItem* item = Canvas.FocusedItem();
    return item ? item->property("text").toString() : "";
  };
  Press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Behind");
  dialog.Show(0);
  StepFrames();
  EXPECT_EQ(focused(), "") << "the page behind gives up the keyboard";

  QStringList reached;
  // Three steps forward wrap round from Stay to Leave, and two steps back go through Stay to Leave
  // again.
  for (const auto modifiers : {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier}) {
    Press(Qt::Key_Tab, modifiers);
    reached << focused();
  }
  EXPECT_THAT(reached, testing::ElementsAre("Leave", "Stay", "Leave", "Stay", "Leave"));

  dialog.Hide();
  Advance(300ms);
  Press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "Behind");
}

TEST_F(PopupsAndPictures, APopupGoesByItselfOrByATapOutsideOnceItIsFullyShown) {
  auto& popup = Load<UI::PopupWidget>("ConfirmDialog { allowTapToDismiss: true; title: 'Saved' }");
  // The argument is the time on show in seconds: the popup is still there after 950 ms and gone
  // after 1350 ms. With 0, used below, it waits to be dismissed.
  popup.Show(1);
  Advance(950ms);
  EXPECT_TRUE(popup.IsShown());
  Advance(400ms);
  EXPECT_FALSE(Shows("Saved"));

  popup.Show(0);
  // Too early to count, as the popup has not fully appeared. Later a tap on its title leaves it
  // open, and the same tap outside closes it.
  TapAt({5, 5});
  Advance(300ms);
  Tap("Saved");
  EXPECT_TRUE(popup.IsShown());
  TapAt({5, 5});
  EXPECT_FALSE(popup.IsShown());
}

TEST_F(PopupsAndPictures, ASheetAnswersAtOnceAndCanReopenWhileItCloses) {
  auto& sheet = Load<UI::AssetIsTooBigWidget>("LargeDownloadSheet {}");
  int answers = 0;
  sheet.OkButtonPressed.Add(&Canvas, [&] { ++answers; });
  sheet.SetAssetSizeMegabytes(12);
  sheet.Open();
  Picture("popup-sheet");
  EXPECT_TRUE(Shows("This is over 12mb. Would you like to proceed?"));
  // The lower edge of the opened sheet rests on the bottom of the canvas, at 896.
  EXPECT_NEAR(sheet.mapToScene({0, sheet.height()}).y(), 896, 1);
  EXPECT_FALSE(PageTakesTaps());
  Press(Qt::Key_Tab);
  EXPECT_TRUE(sheet.isAncestorOf(Canvas.FocusedItem()));

  Tap("Proceed");
  // The sheet has answered already and is closing, so this tap must not count.
  Tap("Proceed");
  EXPECT_EQ(answers, 1);
  // Opened again in mid-close; the end of the earlier closing must not take the sheet away.
  sheet.Open();
  Advance(1s);
  EXPECT_TRUE(sheet.IsActive());

  sheet.HideImmediate();
  StepFrames();
  EXPECT_TRUE(PageTakesTaps());
  for (int press = 0; press < 2; ++press) {
    Press(Qt::Key_Tab);
    EXPECT_FALSE(sheet.isAncestorOf(Canvas.FocusedItem())) << "nothing out of sight takes the keyboard";
  }
  sheet.Open();
  Advance(300ms);
  Tap("Proceed");
  // Opening the sheet again lets it answer once more.
  EXPECT_EQ(answers, 2);
}

TEST_F(PopupsAndPictures, TheToastKeepsItsFirstTextAndTimer) {
  auto& toast = Load<UI::ErrorPopupWindow>("ErrorToast {}");
  EXPECT_FALSE(toast.IsActive());
  toast.Show("<img src='http://example.com/x.png'>", 2);
  Advance(1s);
  // While a toast is on show, another call changes neither its text nor its time: it goes after 2
  // seconds, not 10.
  toast.Show("second", 10);
  EXPECT_TRUE(toast.Text().startsWith("<img"));
  EXPECT_EQ(CentreOf(toast), QPointF(207, 128));
  Advance(1100ms);
  EXPECT_FALSE(toast.IsShown());

  // Called while the first toast is still leaving, so that departure must not remove the new one.
  // A time of 0 keeps it until it is tapped.
  toast.Show("while the last one leaves", 0);
  Advance(5s);
  EXPECT_TRUE(toast.IsActive());
  Tap(toast);
  Advance(300ms);
  EXPECT_FALSE(toast.IsActive());
}

TEST_F(PopupsAndPictures, AToastShownBeforeItsPageFirstAppearsStays) {
  QQuickItem& page = Load("Item { visible: false; anchors.fill: parent; ErrorToast {} }");
  auto& toast = *page.findChild<UI::ErrorPopupWindow*>();
  // The toast is shown while its page is hidden, and must still end up in its usual place once the
  // page appears.
  toast.Show("early", 0);
  page.setVisible(true);
  Advance(300ms);
  EXPECT_TRUE(toast.IsActive());
  EXPECT_EQ(CentreOf(toast), QPointF(207, 128));
}

TEST_F(PopupsAndPictures, AFadedDialogThatIsShownAgainStays) {
  auto& dialog = Load<UI::DialogWidget>("DialogWidget { visible: false }");
  Await(dialog.Show());
  Await(dialog.Hide());
  // The earlier hide may still have a delayed step to come, and it must not deactivate the dialog
  // now that it is shown again.
  Await(dialog.Show());
  Advance(1s);
  EXPECT_TRUE(dialog.IsActive());
  Await(dialog.Hide());
  Advance(400ms);
  EXPECT_FALSE(dialog.IsActive());
}

TEST_F(PopupsAndPictures, RecordsAreFoundInAnyCaseAndAMissingOneHides) {
  auto& tooltip = Load<UI::TooltipPopupWidget>(R"(TooltipPopupWidget { width: 100; height: 40; confirmText: label
    tooltipDataList: TooltipDataList { TooltipData { name: "Giphy"; confirmText: "Got it" } }
    Label { id: label } })");
  tooltip.SetTooltipData("gIPHY");
  // The record's "Got it" is put on the label in capitals, so the tap looks for that spelling.
  Tap("GOT IT");
  EXPECT_FALSE(tooltip.IsActive());
  tooltip.SetActive(true);
  tooltip.SetTooltipData("stranger");
  EXPECT_FALSE(tooltip.IsActive());

  auto& partner = Load<UI::DeepLinkPopupWidget>("PartnerPopup {}");
  partner.ShowPanel(true);
  partner.SetData("GIPHY");
  EXPECT_TRUE(Shows("Star in your own GIFs"));
  partner.SetData("stranger");
  EXPECT_FALSE(partner.IsActive());
  // One error from each of the two widgets, naming the record that was not found.
  EXPECT_EQ(Log.Errors().filter("stranger").size(), 2);
}

TEST_F(PopupsAndPictures, TheBackupDialogCreatesNoAccountByItself) {
  Load("BackupDialog {}");
  Picture("popup-backup");
  Tap("Create account");
  // The button's effect here is a line in the log that says no account was made.
  EXPECT_TRUE(Log.Contains("Account HAS NOT BEEN CREATED!"));
}

}  // namespace
}  // namespace Kivos::Testing
