#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// An account on the backend.
struct User {
  Text UserId;          ///< Assigned.
  Text AccountStatus;   ///< Assigned.
  Number Created;       ///< Assigned.
  Number LastModified;  ///< Assigned.
  Text Email;
  Flag EmailVerified;  ///< Assigned.
  Text PhoneNumber;
  Flag PhoneNumberVerified;  ///< Assigned.
  TextList Groups;           ///< Assigned.
  Text Username;
  Text AliasedUserId;
  KIVOS_BACKEND_RECORD(User, UserId, AccountStatus, Created, LastModified, Email, EmailVerified, PhoneNumber,
                       PhoneNumberVerified, Groups, Username, AliasedUserId)
};

}  // namespace Kivos::Services::Model
