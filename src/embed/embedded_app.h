#pragma once

#include <QString>
#include <QWindow>
#include <memory>
#include <optional>

namespace Kivos {

/// The phone app inside a host's Qt application, on its main thread and its event loop. One exists
/// at a time, and it must be gone before the application object is. See docs/embedding.md.
class EmbeddedApp {
 public:
  struct Options {
    QString SettingsFile;
    QString DataDir;  ///< For the app's state and caches; empty for the platform's usual folder.
    /// "MockLibraryLogin" shows a panel that plays the host.
    QString Scene = "LibraryLoader";
  };

  /// Chooses Qt's graphics settings. Call it before making the `QGuiApplication`.
  static void Prepare();

  /// Opens the window and loads the scene. Throws `std::runtime_error`.
  explicit EmbeddedApp(const Options& options);
  ~EmbeddedApp();

  /// Starts the app for a user whom the host has signed in: {"userId", "refreshToken", "apiKey"}.
  /// Like `Load`, it returns at once; what goes wrong later is logged.
  void LoadApiSdkPartnerLogin(const QString& jsonCredentials);
  /// Starts the app with the host's API key alone; the user signs in inside it.
  void Load(const std::optional<QString>& apiKey);

  /// For the host to place, hide or put into a window of its own.
  QWindow& Window() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Kivos
