#pragma once

#include <QString>

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Replaces the temporary password of a reset with the user's own, signs in with it and goes on to the avatar.
/// Another try after a failure does not repeat a change that has already been made.
class CreatePasswordModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  void DetectScreenMode();
  Task<> OnCreatePasswordRequest(QString newPassword);
  Task<QString> CompleteReset(QString userName, QString newPassword);
  Task<QString> ChangePassword(QString userName, QString newPassword);

  /// A password that was sent for a change but never answered, and so may or may not be the account's.
  QString unansweredPassword_;
};

}  // namespace Kivos::UI
