/*
 * Exercises the layer between Qt Quick items and the widgets: life cycle hooks, template loading,
 * coordinates, focus, images, tweens and screen transitions. Each test loads a template into the
 * fixture's canvas, acts on it through the Engine references or services, and compares item state,
 * recorded calls or grabbed pixels. Hooks, tweens and deletions depend on frames, so the
 * StepFrames and Advance calls between the steps are part of what is tested.
 */
#include "engine/canvas/tween.h"
#include "support/ui_test.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::Testing {
namespace {

using Engine::ItemRef;
using testing::ElementsAre;
using CanvasTest = UiTest;

/// Notes its steps.
class Witness : public Engine::CanvasItem {
 public:
  // Static because the template creates the object, and because the notes must outlive it.
  static inline QStringList Steps;

 protected:
  void Awake() override { Steps << "Awake"; }
  void OnEnable() override { Steps << "OnEnable"; }
  void Start() override { Steps << "Start"; }
  void OnDisable() override { Steps << "OnDisable"; }
  void OnDestroy() override { Steps << "OnDestroy"; }
};

TEST_F(CanvasTest, AnItemIsActiveWhileItAndItsAncestorsAreVisible) {
  // The type must be known before the template that imports it is loaded.
  qmlRegisterType<Witness>("Tests", 1, 0, "Witness");
  Witness::Steps.clear();
  QQuickItem& parent = Load("import Tests\nItem { visible: false; Witness { width: parent.width } }");
  EXPECT_TRUE(Witness::Steps.isEmpty());

  parent.setVisible(true);
  StepFrames();
  // Hiding and showing again repeats OnDisable and OnEnable, but neither Awake nor Start.
  parent.setVisible(false);
  parent.setVisible(true);
  const QPointer<QQuickItem> witness = parent.childItems().first();
  // The item leaves its parent at once but is deleted later: the pointer turns null after the next
  // frames, when OnDisable and OnDestroy have been noted.
  Engine::Destroy(witness);
  EXPECT_TRUE(parent.childItems().isEmpty());
  StepFrames();
  EXPECT_FALSE(witness);
  EXPECT_THAT(Witness::Steps,
              ElementsAre("Awake", "OnEnable", "Start", "OnDisable", "OnEnable", "OnDisable", "OnDestroy"));
}

TEST_F(CanvasTest, AFaultyTemplateIsAnErrorAndAMissingReferenceIsNamed) {
  // An unknown property and a root of the wrong type both throw. The widgets below load without
  // throwing, although a reference or setting is absent, and name it in the log.
  EXPECT_THROW(Load("Item { nonsense: 1 }"), Error);
  EXPECT_THROW(Load<UI::Widget>("Item {}"), Error);
  for (const auto& [qml, message] :
       {std::pair("Spinner {}", "ProgressForeground not set!"),
        {"ButtonWidget {}", "Could not find Button component for Button Widget"},
        {"VideoPlayerWidget {}", "Url is not set!"},
        {"ErrorPopupWindow {}", "CloseButton Button not found!"},
        {"BackupYourKivoDialog { objectName: 'X' }", "Dialog X : _createAccountButton not set!"}}) {
    Load(qml);
    EXPECT_TRUE(Log.Contains(message)) << qml;
  }
}

TEST_F(CanvasTest, FollowsTheWindowsHeightAndCountsYUpwards) {
  QQuickItem& item = Load("Item { anchors.centerIn: parent }");
  ItemRef(&item).SetAnchoredPosition({10, 100});
  // The canvas is 414 by 896, so its centre is (207, 448). Moving 10 right and 100 up gives (217,
  // 348), as a larger y means higher here and lower in scene coordinates.
  EXPECT_EQ(CentreOf(item), QPointF(217, 348));

  Display.Window()->resize(300, 448);
  WaitFor("the new size", [&] { return Canvas.size() == QSizeF(600, 896); });
  // The canvas keeps its height of 896 and is drawn at half size, so 300 window pixels make it 600
  // wide. The item sits at (310, 348) on it, which is (155, 174) in the window.
  EXPECT_EQ(CentreOf(item), QPointF(155, 174));
}

TEST_F(CanvasTest, APressEndsTheEditingBeforeTheButtonActs) {
  Load("Column { Field { objectName: 'field' } PillButton { text: 'Go' } }");
  QStringList heard;
  Engine::InputFieldRef(&Item("field")).OnEndEdit(&Canvas, [&](const QString& text) { heard << text; });
  Engine::ButtonRef(&Item("Go")).OnClick(&Canvas, [&] { heard << "click"; });
  Fill("field", "hello");
  Tap("field");
  Tap("Go");
  // The order matters: a button that acted first would work with text the field had not yet handed
  // over.
  EXPECT_THAT(heard, ElementsAre("hello", "click"));

  Tap("field");
  Item("field").setVisible(false);
  StepFrames();
  EXPECT_EQ(heard.size(), 3) << "a hidden field gives up the keyboard";
}

TEST_F(CanvasTest, ATintMultipliesAndAFillAmountCuts) {
  Load(
      "Rectangle { width: 100; height: 100; color: 'blue'; TintedImage { objectName: 'image'; anchors.fill: parent } "
      "}");
  const Engine::ImageRef image(&Item("image"));
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(QColor(200, 200, 200));
  image.SetImage(picture);
  image.SetColor({255, 51, 0});
  image.SetFillAmount(0.5f);
  const QImage drawn = Grab();
  // Each channel is multiplied by the tint and divided by 255: 200 times 51 gives 40. At x 90 the
  // image is cut off by the fill amount, and the blue behind it shows.
  EXPECT_EQ(drawn.pixelColor(10, 50), QColor(200, 40, 0));
  EXPECT_EQ(drawn.pixelColor(90, 50), QColor(Qt::blue));
}

TEST_F(CanvasTest, TweensAndAnimationsFollowTheSteppedClock) {
  QQuickItem& item = Load("Item { NumberAnimation on x { from: 0; to: 1000; duration: 1000 } }");
  const Task<bool> replaced = Engine::TweenAlpha(&item, 0, 1s, QEasingCurve::Linear);
  Advance(500ms);
  EXPECT_NEAR(item.opacity(), 0.5, 0.01);
  EXPECT_NEAR(item.x(), 500, 40);

  // A second tween of the same property takes over from the first, whose task then ends with
  // false; one that reaches its end gives true. The scale tween runs beside them and ends with
  // false because its item is destroyed.
  const Task<bool> back = Engine::TweenAlpha(&item, 1, 100ms);
  const Task<bool> orphaned = Engine::TweenScale(&item, 2, 1s);
  EXPECT_FALSE(Await(replaced));
  EXPECT_TRUE(Await(back));
  EXPECT_EQ(item.opacity(), 1);
  Engine::Destroy(&item);
  EXPECT_FALSE(Await(orphaned));
}

TEST_F(CanvasTest, EachTransitionStartsAndEndsWhereItShould) {
  using enum TransitionType;
  using Pose = std::tuple<QPointF, float, float>;  // Position, scale, alpha.
  const Pose rest{{0, 0}, 1, 1};
  const Pose clear{{0, 0}, 1, 0};
  const Pose tiny{{0, 0}, 0, 1};
  // Each row holds the pose at the start of the way in and the pose at the end of the way out.
  // SlideLeft enters from the right and leaves on the left. Vertical slides also travel 414, the
  // canvas width. A value outside the enumeration behaves like None.
  const std::tuple<TransitionType, Pose, Pose> kCases[] = {
      {None, rest, rest},
      {SlideLeft, {{414, 0}, 1, 0}, {{-414, 0}, 1, 0}},
      {SlideRight, {{-414, 0}, 1, 0}, {{414, 0}, 1, 0}},
      {SlideUp, {{0, -414}, 1, 0}, {{0, 414}, 1, 0}},
      {SlideDown, {{0, 414}, 1, 0}, {{0, -414}, 1, 0}},
      {Scale, tiny, tiny},
      {ScaleIn, tiny, clear},
      {ScaleOut, clear, tiny},
      {Fade, clear, clear},
      {static_cast<TransitionType>(42), rest, rest},
  };
  auto& panel = Load<UI::Widget>("PanelWidget { anchors.fill: parent }");
  const auto pose = [self = panel.Self()] { return Pose(self.AnchoredPosition(), self.Scale(), self.Alpha()); };
  for (const auto& [type, beforeIn, afterOut] : kCases) {
    SCOPED_TRACE(static_cast<int>(type));
    const Task<> in = Context().TransitionService().DoTransitionIn(&panel, type);
    // The starting pose is set before any frame passes. The panel still has the pose in which the
    // previous row left it, so position, scale and alpha must all be set: the last row follows
    // Fade, which ends with alpha 0.
    EXPECT_EQ(pose(), beforeIn);
    Advance(320ms, 10ms);
    // After 320 ms a real transition is still running, while one that starts at rest is done
    // already. Ten more milliseconds finish the others.
    EXPECT_EQ(in.IsDone(), beforeIn == rest);
    Advance(10ms);
    EXPECT_TRUE(in.IsDone());
    EXPECT_EQ(pose(), rest);
    Await(Context().TransitionService().DoTransitionOut(&panel, type));
    EXPECT_EQ(pose(), afterOut);
  }
}

}  // namespace
}  // namespace Kivos::Testing
