/*
 * Ends the process with exit code 0 through Qt, and hands cache clearing on to the bundle system.
 */
#include "core/application_manager.h"

#include <QCoreApplication>

#include "engine/bundles/bundle_system.h"
#include "platform/log.h"

namespace Kivos::Core {

void ApplicationManager::Exit() {
  LogInfo("Application Manager: Exiting");
  QCoreApplication::exit(0);
}

void ApplicationManager::ClearCache() {
  Engine::BundleSystem::Instance().ClearCache();
}

}  // namespace Kivos::Core
