#pragma once

#include "backend/model/common.h"

namespace Kivos::Services::Model {

/// One wearable that a user owns.
struct ClosetItem {
  Text InstanceId;
  Text AssetId;
  Flag InPossession;  ///< Assigned.
  Number Updated;     ///< Assigned.
  KIVOS_BACKEND_RECORD(ClosetItem, InstanceId, AssetId, InPossession, Updated)
};

/// One change to a closet.
struct ClosetUpdateInner {
  enum class OpEnum { Deposit = 1, Withdraw };
  KIVOS_BACKEND_ENUM(OpEnum, {"Deposit", "deposit"}, {"Withdraw", "withdraw"})

  std::optional<OpEnum> Op;
  std::optional<ClosetItem> Item;
  KIVOS_BACKEND_RECORD(ClosetUpdateInner, Op, Item)
};

/// A list of changes to a closet. Unlike the other records it is equal only to itself.
struct ClosetUpdate : std::vector<ClosetUpdateInner> {
  using vector::vector;

  QString ToJson() const;
  QString ToString() const;
  std::int32_t GetHashCode() const { return static_cast<std::int32_t>(qHash(this)); }
  bool operator==(const ClosetUpdate& other) const { return this == &other; }
};

/// Names the kind of default closet that a user is to get.
struct ClosetCreate {
  Text DefaultClosetType;
  KIVOS_BACKEND_RECORD(ClosetCreate, DefaultClosetType)
};

}  // namespace Kivos::Services::Model
