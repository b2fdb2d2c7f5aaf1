#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/task.h"

namespace Kivos::Services {

/// Chooses the first screen, and the screen that follows a sign-in.
class AutoLoginService : public QObject {
 public:
  /// Signs in with the stored refresh token, if there is one that works. Always ends on a screen, without animation.
  Task<> TryAutoLogin();

  /// What follows every successful sign-in: looks the avatar up, runs `avatarLoaded`, records the sign-in and shows the
  /// birthday, preload or body-type screen. If the lookup fails, so does this, and nothing has changed.
  Task<> Login(std::function<void()> avatarLoaded = {});

  /// Marks the user as signed in for this run, and the device as having signed up.
  static void RecordSignIn();
  /// Goes on to load the stored avatar's definition, or to the body-type choice if there is no avatar.
  Task<> OpenAvatar(std::optional<QString> definition);

 private:
  Task<bool> SignInWithToken(QString token);
  Task<> DefineTransition(std::optional<QString> definition);
  Task<> TransitionTo(const QString& screenName) const;

  bool noTransitionAnimation_ = false;
};

}  // namespace Kivos::Services
