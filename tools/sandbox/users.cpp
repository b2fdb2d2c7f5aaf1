/*
 * Keeps accounts, attributes and issued secrets in three database tables, tied together by the
 * user id that Add creates. Plain passwords and secrets are not stored: a check hashes the given
 * text again and compares the results. Issue returns the plain secret to its caller, and OwnerOf,
 * Holds and HoldsAny later accept it by kind and expiry.
 */
#include "sandbox/users.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace Kivos::Sandbox {
namespace {

QByteArray HashPassword(const QString& password, const QString& salt) {
  // Few rounds: hundreds of tests make users, and these passwords guard nothing.
  constexpr int kRounds = 2000;
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt.toUtf8(), kRounds, 32);
}

// Unsalted, unlike passwords: the same token must always give the same hash, because OwnerOf looks
// a row up by hash before it knows the user.
QByteArray HashSecret(const QString& secret) {
  return QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256);
}

qint64 Now() {
  return QDateTime::currentSecsSinceEpoch();
}

// An invalid variant becomes nullopt, while a valid but empty text remains a value.
std::optional<QString> TextIfAny(const QVariant& value) {
  return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

}  // namespace

QString RandomText(int length) {
  // Each pass adds exactly one base-36 digit (10 gives "a", 35 gives "z"), so the text ends at the
  // exact length. A length of zero or less gives an empty text.
  QString text;
  while (text.size() < length) text += QString::number(QRandomGenerator::system()->bounded(36), 36);
  return text;
}

QString Users::Add(const QString& username, const QString& password, Status status) {
  const QString id = NewId();
  database_.Execute("INSERT INTO users (id, username, status) VALUES (?, ?, ?)",
                    {id, username, static_cast<int>(status)});
  // The row must exist by now, since SetPassword only updates it.
  SetPassword(id, password);
  SetAttribute(id, "sub", id);
  SetAttribute(id, username.contains('@') ? "email" : "phone_number", username);
  return id;
}

void Users::Remove(const QString& id) {
  database_.Execute("DELETE FROM users WHERE id = ?", {id});
}

std::optional<QString> Users::Find(const QString& username) {
  return TextIfAny(database_.Value("SELECT id FROM users WHERE username = ?", {username}));
}

QStringList Users::Usernames() {
  QStringList usernames;
  for (const QVariantList& row : database_.Rows("SELECT username FROM users ORDER BY rowid")) {
    usernames << row.front().toString();
  }
  return usernames;
}

Users::Status Users::StatusOf(const QString& id) {
  return static_cast<Status>(database_.Value("SELECT status FROM users WHERE id = ?", {id}).toInt());
}

void Users::SetStatus(const QString& id, Status status) {
  database_.Execute("UPDATE users SET status = ? WHERE id = ?", {static_cast<int>(status), id});
}

bool Users::HasPassword(const QString& id, const QString& password) {
  // The id must belong to an existing user: at(0) needs a row.
  const QVariantList row = database_.Rows("SELECT salt, password FROM users WHERE id = ?", {id}).at(0);
  return HashPassword(password, row[0].toString()) == row[1].toByteArray();
}

void Users::SetPassword(const QString& id, const QString& password) {
  // A new salt each time, stored with the hash so that HasPassword can repeat the computation.
  const QString salt = RandomText(24);
  database_.Execute("UPDATE users SET salt = ?, password = ? WHERE id = ?", {salt, HashPassword(password, salt), id});
}

Document Users::Attributes(const QString& id) {
  Document attributes = Document::object();
  for (const QVariantList& row :
       database_.Rows("SELECT name, value FROM attributes WHERE user = ? ORDER BY rowid", {id})) {
    attributes[row[0].toString().toStdString()] = row[1].toString();
  }
  return attributes;
}

void Users::SetAttribute(const QString& id, const QString& name, const QString& value) {
  database_.Execute("REPLACE INTO attributes VALUES (?, ?, ?)", {id, name, value});
}

void Users::RemoveAttribute(const QString& id, const QString& name) {
  database_.Execute("DELETE FROM attributes WHERE user = ? AND name = ?", {id, name});
}

QString Users::Issue(const QString& id, Secret kind, std::chrono::seconds lifetime) {
  const bool isCode = kind == Secret::SignUpCode || kind == Secret::ResetCode;
  // Only the user's codes of this same kind go; a new reset code leaves a sign-up code in place.
  if (isCode) Revoke(id, kind);
  // The upper bound is exclusive, so codes run from 100000 to 999999 and never start with a zero.
  const QString secret =
      isCode ? QString::number(QRandomGenerator::system()->bounded(100'000, 1'000'000)) : RandomText(48);
  database_.Execute("INSERT INTO secrets VALUES (?, ?, ?, ?)",
                    {id, static_cast<int>(kind), HashSecret(secret), Now() + lifetime.count()});
  return secret;
}

// Expiry is strict: a token issued at 1000 for 60 seconds works at 1059 and is refused at 1060.
// Expired rows are filtered out here, not deleted.
std::optional<QString> Users::OwnerOf(Secret kind, const QString& token) {
  return TextIfAny(database_.Value("SELECT user FROM secrets WHERE kind = ? AND hash = ? AND expires > ?",
                                   {static_cast<int>(kind), HashSecret(token), Now()}));
}

// Checks the user as well as the hash, which matters for codes: two users can hold the same six
// digits at once.
bool Users::Holds(const QString& id, Secret kind, const QString& secret) {
  return database_
      .Value("SELECT 1 FROM secrets WHERE user = ? AND kind = ? AND hash = ? AND expires > ?",
             {id, static_cast<int>(kind), HashSecret(secret), Now()})
      .isValid();
}

bool Users::HoldsAny(const QString& id, Secret kind) {
  return database_
      .Value("SELECT 1 FROM secrets WHERE user = ? AND kind = ? AND expires > ?", {id, static_cast<int>(kind), Now()})
      .isValid();
}

void Users::Revoke(const QString& id, Secret kind) {
  database_.Execute("DELETE FROM secrets WHERE user = ? AND kind = ?", {id, static_cast<int>(kind)});
}

}  // namespace Kivos::Sandbox
