/*
 * Gives each test empty folders, settings and a log of its own, then takes the engine and the app
 * state down again.
 */
#include "support/runtime_test.h"

#include <algorithm>
#include <cstdio>

#include "engine/runtime/scene_manager.h"
#include "engine/runtime/shutdown.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/settings.h"

namespace Kivos::Testing {

RuntimeTest::RuntimeTest() {
  Platform::SetPersistentDataPath(TempPath("data"));
  Platform::SetStreamingAssetsPath(TempPath("streaming-assets"));
  Platform::SetLaunchLink({});
  Platform::Settings::Clear();
  Platform::Settings::Set("TokenStore", "file");
}

RuntimeTest::~RuntimeTest() {
  // The destructor of a derived fixture has run by now, so a `ContextTest` has already lost its
  // scene and context.
  Engine::ShutDown();
  Core::KivosAppStateManager::DestroyInstance();
  if (!HasFailure()) return;
  const QStringList messages = Log.Messages();
  std::printf("The end of the log:\n%s\n",
              qPrintable(messages.mid(std::max<qsizetype>(0, messages.size() - 60)).join('\n')));
}

ContextTest::ContextTest() {
  context_->Install<Core::EventBus>();
}

ContextTest::~ContextTest() {
  Engine::SceneManager::Instance().Clear();  // As in the program, the scene goes before the context.
}

int SoakCount(int usual) {
  // Unset or not a number, the variable reads as 0 and counts as 1; at 3, a count of 100 becomes
  // 300.
  return usual * std::max(1, qEnvironmentVariableIntValue("KIVOS_SOAK"));
}

}  // namespace Kivos::Testing
