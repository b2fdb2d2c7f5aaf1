#include "app/app.h"
#include "platform/files.h"
#include "platform/log.h"

namespace Kivos::App {

QString ServerApp::ReadServerConfigFile() {
  try {
    return QString::fromUtf8(Platform::ReadFile(Platform::StreamingAssetsPath() + "/serverSettings.json"));
  } catch (const Error& error) {
    LogInfo(error.Message());
    return {};
  }
}

Task<> ServerApp::StartUp() {
  KivosAppContext().StartEventBus();
  co_return;
}

}  // namespace Kivos::App
