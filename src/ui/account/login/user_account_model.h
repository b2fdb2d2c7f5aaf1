#pragma once

#include <QObject>

#include "core/event_bus.h"

namespace Kivos::UI {

/// The account that is being signed up, signed in or given a new password. It fills itself from the bus, and lives in
/// memory only.
class UserAccountModel : public QObject {
 public:
  explicit UserAccountModel(Core::EventBus& bus);

  /// A full phone number such as "+14155550123", or an e-mail address.
  QString UserName;
  QString Password;
  /// Whether the confirmation code goes by SMS.
  bool PhoneMode = false;

 private:
  void SetUserName(const QString& userName);
  void SetPassword(const QString& password) { Password = password; }
  void OnSignUpResponse(float medium);
};

/// The payload of `SignUpResponseCode`: how the confirmation code was sent.
inline constexpr float kCodeSentBySms = 1;
inline constexpr float kCodeSentByEmail = 2;

}  // namespace Kivos::UI
