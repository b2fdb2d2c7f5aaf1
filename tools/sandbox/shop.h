#pragma once

#include <QDateTime>

#include "sandbox/content_host.h"
#include "sandbox/database.h"

namespace Kivos::Sandbox {

/// What is for sale, and every user's coins and closet. Results are the backend's records. A request
/// that cannot be met throws `Refusal`, and the caller's transaction then undoes its first half.
class Shop {
 public:
  Shop(Database& database, const ContentHost& content);

  /// Replaces the pack's list of asset records.
  void SetAssets(Document assets);
  /// With what is left of their stock, and the times at which their offers end.
  Document Assets();
  Document Asset(const QString& assetId);

  /// Gives a new user the pack's coins and closet.
  void Welcome(const QString& user);
  /// Adds what the closet lacks of the default one.
  void FillDefaultCloset(const QString& user);

  Document Wallet(const QString& user);
  Document AddCoins(const QString& user, qint64 coins);

  Document Closet(const QString& user);
  void AddToCloset(const QString& user, const QString& assetId, const QVariant& paid = {});
  void RemoveFromCloset(const QString& user, const QString& assetId);

  Document Purchase(const QString& user, const QString& assetId);
  Document Refund(const QString& user, const QString& assetId);

 private:
  Document Settle(const QString& user, const QString& assetId, const char* type, qint64 price, int sold);

  Database& database_;
  const ContentHost& content_;
  Document starter_;
  Document assets_;
  QDateTime opened_ = QDateTime::currentDateTimeUtc();
};

}  // namespace Kivos::Sandbox
