#pragma once

#include <QObject>

#include "app/app_config.h"
#include "core/app_context.h"

namespace Kivos::App {

/// One of the program's modes.
class IApp : public QObject {
 public:
  /// Null if the scene sets none.
  IAppConfig* AppConfig() const { return appConfig_; }
  Core::KivosAppContext& KivosAppContext() const { return *context_; }

  /// Begins the start-up and returns. An error ends the start-up at that step, and is logged.
  void Main(IAppConfig* appConfig, Core::KivosAppContext& context) {
    appConfig_ = appConfig;
    context_ = &context;
    startUp_ = StartUp();
    Forget(LogFailure());
  }

  /// Ends when the start-up has, with its error if it failed.
  Task<> Started() const { return startUp_; }

 private:
  virtual Task<> StartUp() = 0;

  Task<> LogFailure() { co_await startUp_; }

  IAppConfig* appConfig_ = nullptr;
  Core::KivosAppContext* context_ = nullptr;
  Task<> startUp_;
};

/// The phone app.
class GameApp : public IApp {
  Task<> StartUp() override;
};

/// The render server.
class ServerApp : public IApp {
 public:
  /// The text of "serverSettings.json", or "" if it cannot be read.
  static QString ReadServerConfigFile();
  /// The settings of that file; the defaults where it is missing or empty, or leaves a key out.
  /// Throws `Error` for a text that is not JSON.
  static Core::ServerSettings ReadServerSettings();

 private:
  Task<> StartUp() override;
};

/// Starts nothing, which leaves the scene to an artist.
class ArtistApp : public IApp {
  Task<> StartUp() override { return {}; }
};

}  // namespace Kivos::App
