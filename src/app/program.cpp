/*
 * Chooses the display by mode, a headless square for the server and a phone-sized window
 * otherwise, then loads the first scene on it.
 */
#include "app/program.h"

#include "app/scenes.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/shutdown.h"

namespace Kivos::App {
namespace {

constexpr QSize kPhoneSize(414, 896);
constexpr QSize kServerSize(1024, 1024);

}  // namespace

Engine::Display::Kind Program::DisplayKindOf(Core::AppMode mode) {
  return mode == Core::AppMode::Server ? Engine::Display::Kind::Headless : Engine::Display::Kind::Window;
}

Program::Program(Core::AppMode mode, const QString& firstScene)
    : display_(DisplayKindOf(mode), mode == Core::AppMode::Server ? kServerSize : kPhoneSize) {
  RegisterScenes(mode);
  Engine::SceneManager::Instance().LoadNow(firstScene);
}

Program::~Program() {
  // Runs before display_ is destroyed, so the engine shuts down while its display still exists.
  Engine::ShutDown();
}

}  // namespace Kivos::App
