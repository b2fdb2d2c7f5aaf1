/*
 * Describes reading a user's wallet and moving coins in or out of it. Deposit and withdrawal take
 * the same body type, so the last path segment tells the direction.
 */
#include "backend/api/wallet_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IWalletApi::DescribeDepositCoins(const std::optional<Model::WalletInput>& body, const Model::Text& userId) {
  return Operation("POST", "./wallet/{userId}/deposit").Body(body).Path("userId", userId);
}

Operation IWalletApi::DescribeGetWallet(const Model::Text& userId) {
  return Operation("GET", "./wallet/{userId}").Path("userId", userId);
}

Operation IWalletApi::DescribeWithdrawCoins(const std::optional<Model::WalletInput>& body, const Model::Text& userId) {
  return Operation("POST", "./wallet/{userId}/withdraw").Body(body).Path("userId", userId);
}

}  // namespace Kivos::Services::Api
