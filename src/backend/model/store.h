#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// A request to buy or to refund an asset.
struct StoreInput {
  enum class OperationEnum { PurchaseAsset = 1, RefundAsset };
  KIVOS_BACKEND_ENUM(OperationEnum, {"PurchaseAsset", "purchaseAsset"}, {"RefundAsset", "refundAsset"})

  std::optional<OperationEnum> Operation;
  Text AssetId;
  Text UserId;
  KIVOS_BACKEND_RECORD(StoreInput, Operation, AssetId, UserId)
};

/// The transaction that a store operation made.
struct StoreResponseTransaction {
  enum class TypeEnum { PurchaseCoins = 1, RefundCoins, PurchaseAsset, RefundAsset };
  KIVOS_BACKEND_ENUM(TypeEnum, {"PurchaseCoins", "purchaseCoins"}, {"RefundCoins", "refundCoins"},
                     {"PurchaseAsset", "purchaseAsset"}, {"RefundAsset", "refundAsset"})

  Text AssetId;
  Text UserId;
  Text TransactionId;
  Number Created;
  Number Amount;
  std::optional<TypeEnum> Type;
  KIVOS_BACKEND_RECORD(StoreResponseTransaction, AssetId, UserId, TransactionId, Created, Amount, Type)
};

/// The wallet after a store operation.
struct StoreResponseWallet {
  Number Coins;
  Number Updated;
  Text UserId;
  KIVOS_BACKEND_RECORD(StoreResponseWallet, Coins, Updated, UserId)
};

/// The answer to a store operation.
struct StoreResponse {
  std::optional<StoreResponseTransaction> Transaction;
  std::optional<StoreResponseWallet> Wallet;
  KIVOS_BACKEND_RECORD(StoreResponse, Transaction, Wallet)
};

}  // namespace Kivos::Services::Model
