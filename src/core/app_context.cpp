#include "core/app_context.h"

#include "engine/runtime/scene_manager.h"
#include "platform/log.h"

namespace Kivos::Core {
namespace {

KivosAppContext* instance = nullptr;

}  // namespace

KivosAppContext::KivosAppContext() {
  if (instance) LogWarning("AppContext already exists!");
  instance = this;
}

KivosAppContext::~KivosAppContext() {
  Clear();  // While this is still the instance, so that a dying service finds the older ones.
  if (instance == this) instance = nullptr;
}

KivosAppContext* KivosAppContext::Instance() {
  return instance;
}

void KivosAppContext::ReloadScene() {
  Forget(Engine::SceneManager::Instance().Load("Main"));
}

void KivosAppContext::NotifyAtelixLoadCompleted() {
  LogInfo("Load Atelix Complete");
}

}  // namespace Kivos::Core

Kivos::Core::KivosAppContext& Kivos::Context() {
  if (!Core::instance) throw Error("There is no app context");
  return *Core::instance;
}
