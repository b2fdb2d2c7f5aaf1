#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <functional>
#include <vector>

namespace Kivos::Sandbox {

/// The sandbox's SQLite file, readable only by its owner. It belongs to the thread that opened it.
/// Statements are literals and values are bound to their "?". Every failure throws `Error`.
class Database {
 public:
  explicit Database(const QString& path);
  Database(const Database&) = delete;
  ~Database();

  std::vector<QVariantList> Rows(const char* sql, const QVariantList& values = {});
  void Execute(const char* sql, const QVariantList& values = {}) { Rows(sql, values); }
  /// The first column of the first row; invalid when there is no row.
  QVariant Value(const char* sql, const QVariantList& values = {});

  /// Keeps all of `work`'s changes, or none if it throws.
  void Transaction(const std::function<void()>& work);

 private:
  QSqlDatabase connection_;
};

}  // namespace Kivos::Sandbox
