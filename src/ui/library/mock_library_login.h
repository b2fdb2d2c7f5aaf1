#pragma once

#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/control_refs.h"
#include "services/accounts/library_client.h"

namespace Kivos::Library {

inline const QString kMockLoginScene = "MockLibraryLogin";

/// Plays the host app, for trying library mode without one: a panel with a button for each of the
/// two operations. Its values are the settings `MockLoginUserId`, `MockLoginRefreshToken` and
/// `PlaceholderApiKey`. It is gone once the next scene has loaded.
class MockLibraryLogin : public Engine::Component {
 public:
  /// Also shows them, the secrets masked.
  void SetValues(SDKPartnerLibraryCredentials values);

  void LaunchAtelix() { Launch(&MockLibraryLogin::LoadApi); }
  void LaunchAtelixTessaro() { Launch(&MockLibraryLogin::LoadApiSdkPartnerLogin); }

 private:
  using Operation = void (MockLibraryLogin::*)(Client&) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Launch(Operation operation);
  void LoadApi(Client& client) const { client.Load(values_.apiKey); }
  void LoadApiSdkPartnerLogin(Client& client) const { client.LoadApiSdkPartnerLogin(values_.ToJson()); }
  /// An item of the panel, by the name of the property that refers to it.
  QQuickItem* Part(const char* name) const;

  std::unique_ptr<Engine::Canvas> canvas_;
  QQuickItem* canvasRoot_ = nullptr;
  SDKPartnerLibraryCredentials values_;
  bool launched_ = false;
};

}  // namespace Kivos::Library
