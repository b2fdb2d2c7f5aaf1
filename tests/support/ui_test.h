#pragma once

#include <QQmlComponent>

#include "engine/canvas/canvas.h"
#include "engine/canvas/template.h"
#include "engine/render/display.h"
#include "support/runtime_test.h"
#include "support/window_driver.h"
#include "ui/framework/qml_types.h"
#include "ui/framework/transition_service.h"

namespace Kivos::Testing {

/// For widgets on their own: a window with an empty canvas, and a context with the event bus and the transition
/// service. Any warning from Qt or QML fails the test.
class UiTest : public ContextTest, public WindowDriver {
 protected:
  UiTest() {
    UI::UseQmlTypes();
    Context().Install<UI::TransitionService>();
    TakeOverWindow();
  }
  ~UiTest() override { EXPECT_THAT(Log.QtComplaints(), testing::IsEmpty()); }

  /// Builds the QML, which needs no imports, on the canvas and runs its first frame.
  template <class T = QQuickItem>
  T& Load(const QByteArray& qml) {
    QQmlComponent component(&Engine::TemplateEngine());
    component.setData("import QtQuick\nimport Kivos\n" + qml, QUrl("qrc:/Test.qml"));
    T* root = Engine::Instantiate<T>(&component, &Canvas);
    StepFrames();
    return *root;
  }

  Engine::Display Display{Engine::Display::Kind::Window, Engine::Canvas::kReferenceSize.toSize()};
  Engine::Canvas Canvas{*Display.Window()};
};

}  // namespace Kivos::Testing
