// The yardstick of start_up_bench: a Qt Quick window of the phone's size with one line of text, and nothing of Kivos.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QSG_RENDER_LOOP", "basic");
  const QGuiApplication application(argc, argv);
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData("import QtQuick\nWindow { width: 414; height: 896; visible: true; Text { text: 'Hello' } }", {});
  auto* window = qobject_cast<QQuickWindow*>(component.create());
  if (!window) return 1;
  QObject::connect(window, &QQuickWindow::frameSwapped, [] {
    std::fputs("SHOWN\n", stderr);
    std::_Exit(0);
  });
  return QGuiApplication::exec();
}
