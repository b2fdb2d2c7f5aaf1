#pragma once

#include <functional>
#include <optional>

#include "engine/runtime/component.h"
#include "platform/json/fields.h"

/// Library mode: the phone app inside a host app.
namespace Kivos::Library {

inline const QString kLoaderScene = "LibraryLoader";

/// The login that a host app hands over.
struct SDKPartnerLibraryCredentials {
  std::optional<QString> userId;
  std::optional<QString> refreshToken;
  std::optional<QString> apiKey;
  KIVOS_FIELDS(userId, refreshToken, apiKey)

  /// Throws `Json::JsonError`.
  static SDKPartnerLibraryCredentials FromJson(const QString& json);
  QString ToJson() const;
};

/// The bridge between a host app and Kivos, and the one component of the scene "LibraryLoader". It
/// survives the scene loads that follow. Its operations return at once, and failures go to the log.
class Client : public Engine::Component {
 public:
  /// `startUp` gives the task of the start-up that the scene "Main" is running.
  explicit Client(std::function<Task<>()> startUp) : startUp_(std::move(startUp)) {}

  /// The first one that woke, for as long as it lives; else null.
  static Client* Instance();

  /// Starts the app for the host's user and goes to their avatar, or to the choice of a body. When
  /// that cannot be done, the app stays on the screen that it chose itself.
  void LoadApiSdkPartnerLogin(const QString& jsonCredentials) { Forget(StartForUser(jsonCredentials)); }
  /// Starts the app with the host's API key; the user signs in as usual.
  void Load(std::optional<QString> apiKey) { Forget(StartWithKey(std::move(apiKey))); }

 private:
  void Awake() override;

  static Task<> LoadAtelixScene();
  Task<> StartWithKey(std::optional<QString> apiKey);
  Task<> StartForUser(QString jsonCredentials);
  Task<bool> TakeOver(SDKPartnerLibraryCredentials credentials);
  Task<> ShowFirstScreen();

  std::function<Task<>()> startUp_;
};

}  // namespace Kivos::Library
