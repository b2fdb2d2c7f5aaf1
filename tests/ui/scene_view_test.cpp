#include "engine/render/scene_view.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "engine/render/camera.h"
#include "engine/render/display.h"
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

}  // namespace
}  // namespace Kivos::Engine
