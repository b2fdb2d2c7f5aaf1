/*
 * Runs the tests under a Qt application whose display is chosen before it is created; merely
 * listing the tests needs neither.
 */
#include <QGuiApplication>
#include <optional>

#include <gmock/gmock.h>

#include "engine/render/display.h"
#include "support/virtual_display.h"

int main(int argc, char** argv) {
  using Kivos::Engine::Display;
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  // Declared before the application, so it is destroyed after it.
  std::optional<Kivos::Testing::VirtualDisplay> display;
  if (KIVOS_TESTS_NEED_WINDOW) display.emplace();
  Display::Prepare(display ? Display::Kind::Window : Display::Kind::Headless);
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
