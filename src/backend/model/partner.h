#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// A partner to create or to change.
struct PartnerInput {
  Text ParentUserId;
  Text DefaultClosetType;
  KIVOS_BACKEND_RECORD(PartnerInput, ParentUserId, DefaultClosetType)
};

/// A partner as the backend keeps it.
struct PartnerResponse {
  Text PartnerId;
  Text ParentUserId;
  Text DefaultClosetType;
  Number CreatedAt;
  KIVOS_BACKEND_RECORD(PartnerResponse, PartnerId, ParentUserId, DefaultClosetType, CreatedAt)
};

}  // namespace Kivos::Services::Model
