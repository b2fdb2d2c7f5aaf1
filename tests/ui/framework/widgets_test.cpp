#include <QDesktopServices>

#include "support/child_process.h"
#include "support/ui_test.h"
#include "ui/framework/test_screen.h"
#include "ui/framework/widgets/kivos_button.h"
#include "ui/framework/widgets/link_clicker.h"
#include "ui/framework/widgets/rect_transform_visibility_utility.h"
#include "ui/framework/widgets/spinner.h"
#include "ui/framework/widgets/video_player_widget.h"

namespace Kivos::Testing {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, AnAnimatedButtonActsOnceAfterItsAnimationAndRecoversFromBeingHidden) {
  auto& button = Load<UI::KivosButton>(
      "PillButton { id: b; text: 'Go'; animateOnClick: true; buttonGroup: b\n"
      "  clickScaleRange: Qt.point(0.8, 1) }");
  int clicks = 0;
  Engine::ButtonRef(&button).OnClick(&Canvas, [&] { ++clicks; });
  Tap(button);
  Tap(button);
  Advance(500ms);
  EXPECT_EQ(clicks, 0);
  Advance(1s);
  EXPECT_EQ(clicks, 1);

  Tap(button);
  button.SetActive(false);
  button.SetActive(true);
  EXPECT_TRUE(button.IsButtonEnabled());
  EXPECT_EQ(button.scale(), 1);
  Drag(CentreOf(button), {300, 600});
  Advance(1s);
  EXPECT_EQ(clicks, 1) << "neither a cut animation nor a press that slides off is a click";
}

TEST_F(Widgets, AButtonThatAnimatesInTakesNoClicksMeanwhile) {
  auto& button = Load<UI::KivosButton>("PillButton { id: b; text: 'Go'; animateOnEnable: true; canvasGroup: b }");
  int clicks = 0;
  Engine::ButtonRef(&button).OnClick(&Canvas, [&] { ++clicks; });
  Tap(button);
  EXPECT_LT(button.opacity(), 0.5);
  Advance(700ms);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Space);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonWidgetFiresItsName) {
  Load("TestScreen { ButtonWidget { objectName: 'TestButton'; button: b; PillButton { id: b; text: 'Test' } } }");
  UI::TestModel model;
  model.SubscribeAll();
  Tap("Test");
  model.UnsubscribeAll();
  Tap("Test");
  EXPECT_EQ(Log.Count("Test Model Received Test Button Click"), 1);
}

TEST_F(Widgets, AShowForAWhileIsNotCutShortByAnEarlierOne) {
  auto& screen = Load<UI::Screen>("TestScreen { Label { objectName: 'note'; text: 'Too short'; visible: false } }");
  QQuickItem& note = *screen.findChild<QQuickItem*>("note");
  Forget(screen.ShowWithDuration(&note, 2s));
  Advance(1500ms);
  Forget(screen.ShowWithDuration(&note, 2s));
  Advance(1s);
  EXPECT_TRUE(note.isVisible());
  Advance(1100ms);
  EXPECT_FALSE(note.isVisible());
}

TEST_F(Widgets, TheSpinnerFadesAndAShowDuringItsFadeOutWins) {
  auto& spinner = Load<UI::Spinner>("BusySpinner {}");
  spinner.Show();
  Advance(125ms);
  spinner.Show();
  EXPECT_NEAR(spinner.opacity(), 0.5, 0.01);
  spinner.Hide();
  Advance(200ms);
  spinner.Show();
  Advance(1s);
  EXPECT_TRUE(spinner.IsActive());
  EXPECT_EQ(spinner.opacity(), 1);
  spinner.Hide();
  Advance(300ms);
  EXPECT_FALSE(spinner.IsActive());
}

TEST_F(Widgets, VisibilityCountsCornersInsideTheWindow) {
  using Utility = UI::RectTransformVisibilityUtility;
  QQuickItem& item = Load("Item { width: 100; height: 100; y: 100 }");
  for (const auto& [x, visible, fully] : {std::tuple(0, true, true), {314, true, false}, {414, false, false}}) {
    item.setX(x);
    EXPECT_EQ(Utility::IsVisible(&item), visible) << x;
    EXPECT_EQ(Utility::IsFullyVisible(&item), fully) << x;
  }
  item.setX(0);
  item.setVisible(false);
  EXPECT_FALSE(Utility::IsVisible(&item));
}

TEST_F(Widgets, OnlyAClickOnALinkOpensIt) {
  auto& clicker = Load<UI::LinkClicker>(R"(LinkClicker { width: 400; height: 30; text: label
    property url opened
    function open(address: url) { opened = address }
    Label { id: label; textFormat: Text.StyledText; text: '<a href="https://example.com/terms">Terms</a> and more' } })");
  QDesktopServices::setUrlHandler("https", &clicker, "open");
  TapAt({100, 10});
  EXPECT_EQ(clicker.LastClickedLink(), "");
  TapAt({10, 10});
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(clicker.property("opened").toUrl(), QUrl("https://example.com/terms"));
}

class Video : public UiTest {
 protected:
  UI::VideoPlayerWidget& LoadPlayer(const QString& path, const QByteArray& more = {}) {
    return Load<UI::VideoPlayerWidget>("VideoPlayerWidget { url: '" + QUrl::fromLocalFile(path).toEncoded() + "'\n" +
                                       more + "\nrawImage: image; TintedImage { id: image; objectName: 'image' } }");
  }
  // The decoders grumble about the sound and video hardware that a test machine lacks.
  void TearDown() override { Log.Clear(); }
};

TEST_F(Video, PlaysWithItsOpacityAndCompletes) {
  const QString path = TempPath("clip.mp4");
  const QString halves = "color=red:s=64x32:d=1,drawbox=x=32:w=32:h=32:c=gray:t=fill";
  ASSERT_EQ(
      Testing::ChildProcess::Run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", halves, "-pix_fmt", "yuv420p", path}),
      0);
  auto& player = LoadPlayer(path, "hasAlpha: true");
  const Engine::ImageRef image(&Item("image"));
  bool complete = false;
  player.Complete.Add(&Canvas, [&] { complete = true; });

  QImage frame;
  player.Play();
  WaitFor("the end", [&] {
    if (!image.Image().isNull()) frame = image.Image();
    return complete;
  });
  ASSERT_EQ(frame.size(), QSize(32, 32));
  EXPECT_GT(frame.pixelColor(8, 8).red(), 200);
  EXPECT_NEAR(frame.pixelColor(8, 8).alpha(), 128, 16);
  EXPECT_FALSE(image.IsActive() || player.IsPlaying());
}

TEST_F(Video, SaysWhenItCannotPlay) {
  auto& player = LoadPlayer(TempPath("missing.mp4"));
  int failures = 0;
  player.Failed.Add(&Canvas, [&] { ++failures; });
  for (int attempt = 1; attempt <= 2; ++attempt) {
    player.Play();
    WaitFor("the failure", [&] { return failures >= attempt; });
  }
}

}  // namespace
}  // namespace Kivos::Testing
