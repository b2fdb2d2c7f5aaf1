#include "engine/render/scene_view.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/stage_cover.h"
#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;
using SceneViewTest = RuntimeTest;

TEST_F(SceneViewTest, TheWindowShowsTheMainCameraBeneathItsItems) {
  const Display display(Display::Kind::Window, {200, 400});
  QQmlEngine engine;
  QQmlComponent square(&engine);
  square.setData("import QtQuick\nRectangle { x: 90; width: 20; height: 400; color: 'blue' }", {});
  const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(square.create()));
  item->setParentItem(display.Window()->contentItem());

  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.SetBackgroundColor(Color::FromRgb(0x00ff00));
  MeshRenderer& upperHalf = Show(Rectangle({-9, 0}, {9, 9}), Flat(0xff8000), {0, 0, -5});
  const auto shown = [&display](int x, int y) {
    StepFrames();
    return display.Window()->grabWindow().pixelColor(x, y);
  };
  EXPECT_EQ(shown(20, 20).red(), 255);
  EXPECT_NEAR(shown(20, 20).green(), 128, 1);
  EXPECT_EQ(shown(20, 380), Qt::green);
  EXPECT_EQ(shown(100, 20), Qt::blue);

  upperHalf.SetEnabled(false);
  EXPECT_EQ(shown(20, 20), Qt::green);
  camera.SetEnabled(false);
  EXPECT_EQ(shown(20, 20), Qt::white);
}

TEST_F(SceneViewTest, ACoverSeenWholeKeepsTheSceneFromBeingDrawn) {
  const Display display(Display::Kind::Window, {200, 400});
  QQuickItem page(display.Window()->contentItem());
  page.setSize({200, 400});
  StageCover cover(&page);  // Draws nothing, so the window's own white shows where the scene is not drawn.
  cover.setSize({200, 400});
  GameObject::Create("Camera").AddComponent<Camera>().SetBackgroundColor(Color::FromRgb(0x00ff00));
  const auto shown = [&display] {
    StepFrames();
    return display.Window()->grabWindow().pixelColor(100, 200);
  };
  EXPECT_EQ(shown(), Qt::white);

  page.setOpacity(0.99);
  EXPECT_EQ(shown(), Qt::green) << "a page that fades";
  page.setOpacity(1);
  page.setX(10);
  EXPECT_EQ(shown(), Qt::green) << "a page that slides";
  page.setX(0);
  page.setVisible(false);
  EXPECT_EQ(shown(), Qt::green) << "a page that is gone";
}

}  // namespace
}  // namespace Kivos::Engine
