#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/wallet.h"

namespace Kivos::Services::Api {

/// A user's coins.
class IWalletApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::WalletResponse, DepositCoins,
                      (const std::optional<Model::WalletInput>& body, const Model::Text& userId), (body, userId))
  KIVOS_API_OPERATION(Model::WalletResponse, GetWallet, (const Model::Text& userId), (userId))
  KIVOS_API_OPERATION(Model::WalletResponse, WithdrawCoins,
                      (const std::optional<Model::WalletInput>& body, const Model::Text& userId), (body, userId))
};

/// `IWalletApi` on a configuration: the shared one, unless it is given another.
class WalletApi final : public Client::ApiResource<IWalletApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "WalletApi"; }
};

}  // namespace Kivos::Services::Api
