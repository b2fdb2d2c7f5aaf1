/*
 * Carries a resend answer over the event bus as a JSON string, written and read here.
 */
#include "ui/account/login/base_login_events.h"

#include "platform/json/json.h"

namespace Kivos::UI {

QString BaseLoginEventData::Serialize() const {
  return Json::ToPropertyJson(*this);
}

BaseLoginEventData BaseLoginEventData::Deserialize(const QString& json) {
  return Json::FromPropertyJson<BaseLoginEventData>(json);
}

}  // namespace Kivos::UI
