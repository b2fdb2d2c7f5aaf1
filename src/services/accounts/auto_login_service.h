#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/task.h"

namespace Kivos::Services {

/// Chooses the first screen, and the screen that follows a sign-in.
class AutoLoginService : public QObject {
 public:
  /// What the screen after a sign-in depends on, as the identity provider and the backend hold it for the account.
  struct SignedInAccount {
    bool HasBirthdate = false;
    std::optional<QString> Definition;  ///< The stored avatar's definition, when there is an avatar.
  };

  /// Signs in with the stored refresh token, if there is one that works. Always ends on a screen, without animation.
  Task<> TryAutoLogin();

  /// What follows every successful sign-in: looks the account up, runs `avatarLoaded`, records the sign-in and shows
  /// the birthday, preload or body-type screen. If the lookup fails, so does this, and nothing has changed.
  Task<> Login(std::function<void()> avatarLoaded = {});

  /// Asks the backend for the avatar and the provider for the birth date. Fails when either cannot tell.
  static Task<SignedInAccount> LookUp();
  /// Marks the user as signed in for this run, and the device as having signed up.
  static void RecordSignIn();
  /// Goes on to the birthday while the account has none, else to load the stored avatar's definition, else to the
  /// body-type choice.
  Task<> DefineTransition(SignedInAccount account);

 private:
  Task<bool> SignInWithToken(QString token);
  Task<> TransitionTo(const QString& screenName) const;

  bool noTransitionAnimation_ = false;
};

}  // namespace Kivos::Services
