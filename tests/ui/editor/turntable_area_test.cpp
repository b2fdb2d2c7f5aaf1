/*
 * Sends real mouse and touch events through a window to the input item and checks the drag deltas
 * that it fires on the event bus. The fixture collects the deltas, and Step lets the window
 * deliver its pending moves, runs frames of 100 ms and hands back what they fired. Each
 * expectation therefore covers the events sent since the previous Step.
 */
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "server/camera/mobile_input_manager.h"
#include "support/runtime_test.h"

namespace Kivos::Server {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class MobileInputManagerTest : public Testing::ContextTest {
 protected:
  MobileInputManagerTest() {
    Window.resize(400, 400);
    Input.setSize({400, 400});
    Input.setParentItem(Window.contentItem());
    Input.SetHostActive(true);
    Window.show();
    Context().EventBus().Subscribe(EventTypes::DragDeltaChangedEvent, &Input,
                                   [this](float delta) { deltas_.push_back(delta); });
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  // Runs while all members still exist. Afterwards they go in reverse order: the list of deltas,
  // then the input item, then the window that shows it.
  ~MobileInputManagerTest() override { Input.Retire(); }

  /// What `frames` frames of a tenth of a second fire.
  std::vector<float> Step(int frames = 1) {
    // Qt Quick holds touch moves back until the window's next frame.
    QSignalSpy frame(&Window, &QQuickWindow::frameSwapped);
    // The spy is already listening when the frame is requested, so its swap cannot be missed.
    Window.update();
    EXPECT_TRUE(frame.wait(60'000));
    Testing::StepFrames(frames, 100ms);
    // Empties the list as well, so the next call starts afresh.
    return std::exchange(deltas_, {});
  }
  static auto Near(float value) { return FloatNear(value, 1e-4F); }

  QQuickWindow Window;
  MobileInputManager Input;

 private:
  std::vector<float> deltas_;
};

TEST_F(MobileInputManagerTest, ADragFiresEachFrameAndRunsOnFromItsLastMovement) {
  QTest::mousePress(&Window, Qt::LeftButton, {}, {100, 100});
  QTest::mouseMove(&Window, {102, 100});
  EXPECT_THAT(Step(), testing::IsEmpty()) << "a tap's wobble is no drag";

  QTest::mouseMove(&Window, {120, 100});
  QTest::mouseMove(&Window, {124, 100});
  QTest::mouseMove(&Window, {130, 150});
  // Three moves within one frame fire one delta. It counts from 120, where the drag was
  // recognised: 10 across at 0.3 each gives 3, and the 50 downwards adds nothing. The second frame
  // saw no movement and fires 0.
  EXPECT_THAT(Step(2), ElementsAre(Near(3), 0));

  QTest::mouseRelease(&Window, Qt::LeftButton, {}, {130, 150});
  // After the release the last movement, 3, runs on and loses 0.1 a frame.
  EXPECT_THAT(Step(2), ElementsAre(Near(2.9F), Near(2.8F)));
  EXPECT_THAT(Step(100).back(), FloatNear(0, 0.101F));
}

TEST_F(MobileInputManagerTest, InertiaIsBoundedAndOnlyOneFingerStopsIt) {
  const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
  const auto touch = [&] { return QTest::touchEvent(&Window, screen.get()); };
  touch().press(0, {300, 100});
  touch().move(0, {280, 100});
  // Lets the drag be recognised at 280, so the next move counts 100 to the left: -30.
  Step();
  touch().move(0, {180, 100});
  EXPECT_THAT(Step(), ElementsAre(Near(-30)));
  touch().release(0, {180, 100});
  // The drag itself may fire -30, but the run after it starts from at most 10 either way, here
  // already less one step of 0.1.
  EXPECT_THAT(Step(), ElementsAre(Near(-9.9F)));

  touch().press(0, {100, 100}).press(1, {200, 100});
  // Two fingers moving together neither steer nor stop the run, which just loses its next 0.1.
  touch().move(0, {150, 100}).move(1, {250, 100});
  EXPECT_THAT(Step(), ElementsAre(Near(-9.8F)));
  // With one finger left on the screen, the run ends at once.
  touch().move(0, {150, 100}).release(1, {250, 100});
  EXPECT_THAT(Step(2), ElementsAre(0, 0));
  touch().release(0, {150, 100});
}

}  // namespace
}  // namespace Kivos::Server
