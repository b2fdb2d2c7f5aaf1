#pragma once

#include <optional>

#include "app/program.h"
#include "avatar/avatar_definition_manager.h"
#include "support/test_sandbox.h"
#include "support/window_driver.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen_service.h"

namespace Kivos::Testing {

/// The whole phone app in its real window, against a sandbox that serves the starter pack, on a stepped clock.
/// Any warning from Qt or QML fails the test.
class Journey : public RuntimeTest, public WindowDriver {
 protected:
  ~Journey() override {
    program_.reset();
    EXPECT_THAT(Log.QtComplaints(), testing::IsEmpty());
  }

  /// Starts the app, after ending it if it runs. Its data folder and the sandbox stay as they are.
  void Launch(const QString& firstScene = "Main") {
    program_.reset();
    Core::KivosAppStateManager::DestroyInstance();
    program_.emplace(Core::AppMode::Game, firstScene);
    TakeOverWindow();
  }

  void Quit() { program_.reset(); }

  /// Makes the next launch sign this account in by itself.
  static void StoreToken(const QString& refreshToken) {
    Core::KivosAppStateManager::Instance().SetPermanentState(StateNames::UserToken, refreshToken);
  }

  /// Starts the app as `account`, with a default avatar unless it has one, and waits for the editor.
  void StartSignedIn(const Account& account, const QString& bodyType = "female") {
    StoreToken(account.RefreshToken);
    Launch();
    // No frame has run yet, so the app has not got as far as looking the avatar up.
    if (Cloud.AvatarDefinitions(account.UserId).isEmpty()) {
      Cloud.AddAvatar(account.UserId, bodyType,
                      Context().AvatarDefinitionManager().GetDefaultKivoForBodyType(bodyType)->ToJson());
    }
    WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  }
  Account StartSignedIn(const QString& bodyType = "female") {
    const Account account = Cloud.AddUser();
    StartSignedIn(account, bodyType);
    return account;
  }

  /// "" before the first screen and during a transition.
  static QString CurrentScreen() {
    const Core::KivosAppContext* context = Core::KivosAppContext::Instance();
    const auto* screens = context ? context->Find<UI::ScreenService>() : nullptr;
    return screens && !screens->IsTransitioning() ? screens->CurrentScreenName() : QString();
  }

  /// Runs frames until that screen has arrived and started.
  void WaitForScreen(const QString& name) const {
    WaitFor(name, [&] { return CurrentScreen() == name; });
    StepFrames();
  }

  /// Waits for the error toast, and gives its text.
  QString WaitForToast() const {
    WaitFor("errorToast");
    return qobject_cast<UI::ErrorPopupWindow*>(Find("errorToast"))->Text();
  }

  TestSandbox Cloud{KIVOS_PACK_DIR};

 private:
  std::optional<App::Program> program_;
};

}  // namespace Kivos::Testing
