/*
 * Changes scenes by destroying the root objects that are not kept and running the registered
 * function of the next scene. `Load` defers this to the end of the frame and reports through a
 * task, while `LoadNow` does it on the spot.
 */
#include "engine/runtime/scene_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/runtime/frame_loop.h"

namespace Kivos::Engine {

SceneManager& SceneManager::Instance() {
  static SceneManager manager;
  return manager;
}

void SceneManager::Register(const QString& name, std::function<void()> build) {
  scenes_[name] = std::move(build);
}

Task<> SceneManager::Load(const QString& name) {
  Completion<> loaded;
  FrameLoop::Instance().Defer([this, name, loaded] {
    try {
      LoadNow(name);
      loaded.Resolve();
    } catch (...) {
      loaded.Reject(std::current_exception());
    }
  });
  return loaded.GetTask();
}

void SceneManager::LoadNow(const QString& name) {
  const auto scene = scenes_.find(name);
  // Checked before unloading, so an unknown name leaves the present scene standing.
  if (scene == scenes_.end()) throw Error("There is no scene named " + name);
  Unload();
  active_ = name;
  {
    // Its scope ends before `SceneLoaded`, so listeners find the objects awake.
    const WakeBatch batch;
    scene->second();
  }
  SceneLoaded.Invoke(name);
}

void SceneManager::KeepAcrossLoads(GameObject& object) {
  kept_.emplace_back(&object);
}

void SceneManager::Clear() {
  // Emptied first, so that `Unload` spares nothing.
  kept_.clear();
  Unload();
  active_.clear();
}

// Only roots are compared with `kept_`; a kept object below another goes with its root.
void SceneManager::Unload() {
  // Newest first, as later objects lean on earlier ones. An object may take others with it, so look afresh each time.
  const auto isDoomed = [this](const GameObject* root) { return std::ranges::find(kept_, root) == kept_.end(); };
  while (true) {
    const auto roots = std::views::reverse(GameObject::Roots());
    const auto doomed = std::ranges::find_if(roots, isDoomed);
    if (doomed == roots.end()) return;
    DestroyImmediate(**doomed);
  }
}

}  // namespace Kivos::Engine
