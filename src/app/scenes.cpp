/*
 * Says what each named scene is built from. RegisterScenes only hands over the builders; a builder
 * runs when the scene manager loads its scene. Main holds the app itself, while the two library
 * scenes each start from a single object.
 */
#include "app/scenes.h"

#include "app/app_loader.h"
#include "app/phone_stage.h"
#include "app/server_stage.h"
#include "core/behaviours/collect_unused_assets.h"
#include "core/behaviours/framerate.h"
#include "engine/runtime/scene_manager.h"
#include "ui/library/mock_library_login.h"
#include "ui/store/purchasing/iap_test_kivos.h"

namespace Kivos::App {
namespace {

using Engine::GameObject;

// Artist mode gets no stage at all, and Server mode gets its own after the app object.
void BuildMain(Core::AppMode mode) {
  // The stage wakes first, so that the start-up finds its camera.
  if (mode != Core::AppMode::Server && mode != Core::AppMode::Artist) BuildPhoneStage();
  GameObject& app = GameObject::Create("App");
  app.AddComponent<AppLoader>(mode);
  app.AddComponent<Core::Framerate>();
  app.AddComponent<Core::CollectUnusedAssets>();
  if (mode == Core::AppMode::Server) BuildServerStage();
}

void BuildLibraryLoader() {
  // The AppLoader is looked up when the callback runs, not when this scene is built. It must have
  // woken by then, because App() is null before that.
  GameObject::Create("Client").AddComponent<Library::Client>(
      [] { return Engine::RunningComponents<AppLoader>().at(0)->App()->Started(); });
}

void BuildMockLibraryLogin() {
  GameObject::Create("MockLibraryLogin").AddComponent<Library::MockLibraryLogin>();
}

}  // namespace

void RegisterScenes(Core::AppMode mode) {
  auto& scenes = Engine::SceneManager::Instance();
  scenes.Register("Main", [mode] { BuildMain(mode); });
  scenes.Register("IAPTest", UI::BuildPurchasingTestScene);
  scenes.Register(Library::kLoaderScene, BuildLibraryLoader);
  scenes.Register(Library::kMockLoginScene, BuildMockLibraryLogin);
}

}  // namespace Kivos::App
