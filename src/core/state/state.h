#pragma once

#include <QString>
#include <map>
#include <variant>

namespace Kivos::Core {

/// The password that stands in for the user's own between the code and the new password of a reset.
struct TemporaryPasswordState {
  bool IsActive = false;
  QString TempPassword;

  /// Eight random lower-case hexadecimal digits.
  void GenerateNewTempPassword();

  bool operator==(const TemporaryPasswordState&) const = default;
};

/// The value of a state. Only a stored file can hold an empty one.
using State = std::variant<std::monostate, bool, QString, TemporaryPasswordState>;
using States = std::map<QString, State>;

}  // namespace Kivos::Core

namespace Kivos::StateNames {

// For this run.
inline const QString BackupYourKivoPressed = "BackupYourKivoPressed";
inline const QString UserLoggedIn = "UserLoggedIn";
inline const QString ForgottenPasswordFlow = "ForgottenPasswordFlow";
inline const QString HomeKivoSaved = "HomeKivoSaved";

// Permanent.
inline const QString UserSignedUp = "UserSignedUp";
inline const QString StoreTooltipShown = "StoreTooltipShown";
/// The refresh token. It is kept in the credential store, never in the file.
inline const QString UserToken = "UserToken";

}  // namespace Kivos::StateNames

/// Keys of `Platform::Preferences`.
namespace Kivos::UserPreferenceKeys {

inline const QString ApplicationQuitData = "ApplicationQuitData";
inline const QString LastKnownUserId = "LastKnownUserId";

}  // namespace Kivos::UserPreferenceKeys
