#include "app/scenes.h"

#include "app/app_loader.h"
#include "core/behaviours/framerate.h"
#include "engine/runtime/scene_manager.h"

namespace Kivos::App {
namespace {

using Engine::GameObject;

void BuildMain(Core::AppMode mode) {
  GameObject& app = GameObject::Create("App");
  app.AddComponent<AppLoader>(mode);
  app.AddComponent<Core::Framerate>();
}

}  // namespace

void RegisterScenes(Core::AppMode mode) {
  auto& scenes = Engine::SceneManager::Instance();
  scenes.Register("Main", [mode] { BuildMain(mode); });
}

}  // namespace Kivos::App
