/*
 * Keeps the shared account data current from bus events, storing each value as it arrives, without
 * checking it.
 */
#include "ui/account/login/user_account_model.h"

#include "platform/log.h"

namespace Kivos::UI {

UserAccountModel::UserAccountModel(Core::EventBus& bus) {
  bus.Subscribe(EventTypes::SignUpUsernameUpdate, this, &UserAccountModel::SetUserName);
  bus.Subscribe(EventTypes::SignUpPasswordUpdate, this, &UserAccountModel::SetPassword);
  bus.Subscribe(EventTypes::SignUpResponseCode, this, &UserAccountModel::OnSignUpResponse);
}

void UserAccountModel::SetUserName(const QString& userName) {
  UserName = userName;
  LogInfo("UserAccountModel: Username has been set to : " + userName);
}

void UserAccountModel::OnSignUpResponse(float medium) {
  // 1 makes this true and 2 false. Another number, such as 0 or 3, leaves the earlier value in
  // place.
  if (medium == kCodeSentBySms || medium == kCodeSentByEmail) PhoneMode = medium == kCodeSentBySms;
  LogInfo(QString("UserAccountModel: conf delivery medium is : ") + (PhoneMode ? "phone" : "email"));
}

}  // namespace Kivos::UI
