#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// One usage event.
struct Log {
  Text UserId;
  Text Name;
  Text Value;
  KIVOS_BACKEND_RECORD(Log, UserId, Name, Value)
};

}  // namespace Kivos::Services::Model
