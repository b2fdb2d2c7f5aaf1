#pragma once

#include <QString>

#include "platform/json/fields.h"

namespace Kivos::UI {

/// The payload of `BaseLoginSetInputMode`: which tab a login form opens on.
enum class BaseLoginInputType {
  ShowPhone,          ///< With the phone field emptied.
  ShowPreviousInput,  ///< The tab that fits the stored user name.
  ShowEmail,          ///< With the e-mail field emptied.
};

constexpr float ToPayload(BaseLoginInputType type) {
  return static_cast<float>(type);
}

/// The payload of `BaseLoginResendConfCodeResponse`.
struct BaseLoginEventData {
  QString SenderName;  ///< The class name of the model that answers.
  QString Response;    ///< "" or the error text.

  QString Serialize() const;
  static BaseLoginEventData Deserialize(const QString& json);

  KIVOS_FIELDS(SenderName, Response)
};

}  // namespace Kivos::UI
