#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// The coins to deposit or to withdraw.
struct WalletInput {
  Number Amount;
  KIVOS_BACKEND_RECORD(WalletInput, Amount)
};

/// A user's balance.
struct WalletResponse {
  Text UserId;
  Number Coins;
  Number Updated;
  KIVOS_BACKEND_RECORD(WalletResponse, UserId, Coins, Updated)
};

}  // namespace Kivos::Services::Model
