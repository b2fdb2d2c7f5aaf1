/*
 * Opens a SQLite file, creates its tables when they are absent and runs every statement through
 * Rows, which turns a failure into an Error. Execute and Value are thin layers over Rows, and
 * Transaction brackets a callback's statements on the same connection.
 */
#include "sandbox/database.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Sandbox {
namespace {

constexpr const char* kSchema[] = {
    "PRAGMA synchronous = OFF",
    "PRAGMA foreign_keys = ON",
    "CREATE TABLE IF NOT EXISTS keys (name TEXT PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT UNIQUE COLLATE NOCASE, status TEXT,"
    " salt TEXT, password BLOB, coins INTEGER DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS attributes (user TEXT REFERENCES users ON DELETE CASCADE, name TEXT, value TEXT,"
    " PRIMARY KEY (user, name))",
    // Codes and tokens, by their hash.
    "CREATE TABLE IF NOT EXISTS secrets (user TEXT REFERENCES users ON DELETE CASCADE, kind TEXT, hash BLOB,"
    " expires INTEGER)",
    "CREATE TABLE IF NOT EXISTS closet (id TEXT PRIMARY KEY, user TEXT REFERENCES users ON DELETE CASCADE, asset TEXT,"
    " updated INTEGER, paid INTEGER)",
    "CREATE TABLE IF NOT EXISTS sales (asset TEXT PRIMARY KEY, count INTEGER)",
    // Records that the backend keeps as it got them: users, avatars, partners and logs.
    "CREATE TABLE IF NOT EXISTS documents (kind TEXT, id TEXT, owner TEXT REFERENCES users ON DELETE CASCADE,"
    " json TEXT, PRIMARY KEY (kind, id))",
};

}  // namespace

Database::Database(const QString& path)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
  // Created here first because SQLite would otherwise make the file itself, with default
  // permissions.
  if (!QFile::exists(path)) Platform::WriteFile(path, {}, Platform::FileAccess::OwnerOnly);
  connection_.setDatabaseName(path);
  if (!connection_.open()) throw Error(QString("Cannot open %1: %2").arg(path, connection_.lastError().text()));
  for (const char* statement : kSchema) Execute(statement);
}

Database::~Database() {
  // Qt wants no QSqlDatabase object left on a connection when it is removed, so the member is
  // emptied first and only the name is kept.
  const QString name = std::exchange(connection_, {}).connectionName();
  QSqlDatabase::removeDatabase(name);
}

std::vector<QVariantList> Database::Rows(const char* sql, const QVariantList& values) {
  QSqlQuery query(connection_);
  const bool prepared = query.prepare(sql);
  for (const QVariant& value : values) query.addBindValue(value);
  // A failed prepare skips exec, so lastError still tells of the prepare.
  if (!prepared || !query.exec()) throw Error("The sandbox's database failed: " + query.lastError().text());

  std::vector<QVariantList> rows;
  const int columns = query.record().count();
  while (query.next()) {
    QVariantList& row = rows.emplace_back();
    for (int column = 0; column < columns; ++column) row << query.value(column);
  }
  return rows;
}

QVariant Database::Value(const char* sql, const QVariantList& values) {
  const std::vector<QVariantList> rows = Rows(sql, values);
  return rows.empty() ? QVariant() : rows.front().front();
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once rather than at the first write. It stands outside the try: SQLite
  // refuses a nested BEGIN, and that failure must not roll back from in here.
  Execute("BEGIN IMMEDIATE");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    Execute("ROLLBACK");
    throw;
  }
}

}  // namespace Kivos::Sandbox
