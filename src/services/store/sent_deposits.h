#pragma once

#include <QString>
#include <vector>

#include "platform/json/decimal.h"
#include "platform/json/fields.h"

namespace Kivos::Services {

/// A coin deposit that has been sent for a pack, with what the wallet held just before it.
struct SentDeposit {
  QString TransactionId;  ///< The pack's purchase at the platform's store.
  QString UserId;         ///< The backend's user, whose wallet it went to.
  Decimal Before;
  Decimal Amount;
  KIVOS_FIELDS(TransactionId, UserId, Before, Amount)

  /// Whether a wallet that holds `balance` after it shows it made. It cannot tell if the wallet changed by other
  /// means between the two reads.
  bool IsMadeIn(const Decimal& balance) const { return balance.ToDouble() >= Before.ToDouble() + Amount.ToDouble(); }
};

/// The deposits whose outcome the wallet has yet to tell, in "SentDeposits.json" of the persistent-data folder. Each
/// is written down before it is sent, so that one under way when the app ends is settled by the wallet in the next
/// run, not sent again. Main thread only.
class SentDeposits {
 public:
  /// Reads what an earlier run left. A file that cannot be read is set aside beside itself, and none is known.
  SentDeposits();

  std::vector<SentDeposit> Of(const QString& userId) const;
  /// Throws `Error` when it cannot be written down; it is then not kept, and must not be sent.
  void Add(const SentDeposit& deposit);
  /// Forgets it at once. When that cannot be written, the file follows with the next write.
  void Remove(const QString& transactionId);

 private:
  void Save(const std::vector<SentDeposit>& deposits) const;

  QString path_;
  std::vector<SentDeposit> deposits_;
};

}  // namespace Kivos::Services
