#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "engine/render/display.h"
#include "support/virtual_display.h"

namespace Kivos {

/// The whole `main` of a program whose benchmarks need a window. They get one on a private virtual display.
inline int RunBenchmarksInWindow(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const Testing::VirtualDisplay display;
  Engine::Display::Prepare(Engine::Display::Kind::Window);
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

}  // namespace Kivos
