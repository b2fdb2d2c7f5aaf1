#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// A user's stored avatar.
struct Avatar {
  enum class StatusEnum { Disabled = 1, Hidden, Visible };
  KIVOS_BACKEND_ENUM(StatusEnum, {"Disabled", "disabled"}, {"Hidden", "hidden"}, {"Visible", "visible"})
  enum class GenderEnum { Male = 1, Female, Nonbinary };
  KIVOS_BACKEND_ENUM(GenderEnum, {"Male", "male"}, {"Female", "female"}, {"Nonbinary", "nonbinary"})
  enum class DefTypeEnum { Normal = 1, Vip };
  KIVOS_BACKEND_ENUM(DefTypeEnum, {"Normal", "normal"}, {"Vip", "vip"})

  Text AvatarId;  ///< Assigned.
  Text OwnerId;
  Number Created;       ///< Assigned.
  Number LastModified;  ///< Assigned.
  std::optional<StatusEnum> Status;
  std::optional<GenderEnum> Gender;
  std::optional<DefTypeEnum> DefType;
  Text Definition;  ///< The avatar definition's JSON, which travels as one string.
  KIVOS_BACKEND_RECORD(Avatar, AvatarId, OwnerId, Created, LastModified, Status, Gender, DefType, Definition)
};

}  // namespace Kivos::Services::Model
