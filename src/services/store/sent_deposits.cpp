/*
 * Keeps the sent deposits in memory and in one JSON file, which is rewritten whole on each change.
 * The constructor loads the list, and later calls find entries by user or by transaction. A failed
 * write is treated in two ways: `Add` passes the error on and keeps the old list, while `Remove`
 * logs it and keeps the new one.
 */
#include "services/store/sent_deposits.h"

#include <QFile>
#include <algorithm>

#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace Kivos::Services {

SentDeposits::SentDeposits() : path_(Platform::PersistentDataPath() + "/SentDeposits.json") {
  if (!QFile::exists(path_)) return;
  try {
    deposits_ = Json::FromFieldJson<std::vector<SentDeposit>>(QString::fromUtf8(Platform::ReadFile(path_)));
  } catch (const Error& error) {
    // What it named is deposited again with its pack, which may credit it twice; no pack is lost.
    LogError(QString("%1 cannot be read and is set aside: %2").arg(path_, error.Message()));
    // `QFile::rename` does not overwrite, so an older damaged copy has to go first.
    QFile::remove(path_ + ".damaged");
    QFile::rename(path_, path_ + ".damaged");
  }
}

std::vector<SentDeposit> SentDeposits::Of(const QString& userId) const {
  std::vector<SentDeposit> found;
  std::ranges::copy_if(deposits_, std::back_inserter(found),
                       [&](const SentDeposit& deposit) { return deposit.UserId == userId; });
  return found;
}

void SentDeposits::Add(const SentDeposit& deposit) {
  // The change is made on a copy, so that a throw from `Save` leaves `deposits_` as it was.
  std::vector<SentDeposit> deposits = deposits_;
  std::erase_if(deposits, [&](const SentDeposit& kept) { return kept.TransactionId == deposit.TransactionId; });
  deposits.push_back(deposit);
  Save(deposits);
  deposits_ = std::move(deposits);
}

void SentDeposits::Remove(const QString& transactionId) {
  // With no match the list is unchanged, and the file needs no write.
  if (std::erase_if(deposits_, [&](const SentDeposit& kept) { return kept.TransactionId == transactionId; }) == 0) {
    return;
  }
  try {
    Save(deposits_);
  } catch (const Error& error) {
    LogError("A settled deposit cannot be written off, and is with the next write: " + error.Message());
  }
}

void SentDeposits::Save(const std::vector<SentDeposit>& deposits) const {
  Platform::WriteFile(path_, Json::ToFieldJson(deposits, Json::Layout::Indented).toUtf8());
}

}  // namespace Kivos::Services
