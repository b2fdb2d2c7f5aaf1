#pragma once

#include <QStringList>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "sandbox/message.h"

namespace Kivos::Sandbox {

class HttpListener;
class Site;

/// How a sandbox is started.
struct Options {
  QString DataDir;     ///< Gets the database, "settings.json" and "inbox.jsonl".
  QString ContentDir;  ///< A pack; without one there is no content and the store is empty.
  quint16 Port = 0;    ///< 0 picks a free one.
  bool KeepRequests = false;
  /// Hears of each confirmation code, on the sandbox's thread.
  std::function<void(const QString& to, const QString& code)> OnCode;
};

/// An account that was made without signing up.
struct Account {
  QString UserId;
  QString Username;
  QString Password;
  QString RefreshToken;
  QString IdToken;  ///< The backend's bearer token.
};

/// What a route does in place of its job.
struct Fault {
  enum class Kind {
    Answer,      ///< Gives `Answer` and changes nothing.
    Stall,       ///< Holds the request until `Restore`, which serves it.
    Drop,        ///< Closes the connection and changes nothing.
    DropAnswer,  ///< Does the job, then closes the connection without a word.
    CutAnswer,   ///< Does the job, then closes the connection halfway through the body.
    /// Does the job, then gives `Answer` in place of its own, as a gateway that gave up on a slow backend, or a proxy
    /// that sends the client on (a 3xx, with or without a `Location`).
    AnswerAfter,
    /// Gives `Answer`, a redirect, with a `Location` that names the request's own target, and changes nothing: the
    /// request that follows it does the job.
    RedirectBack,
  };

  Kind What = Kind::Answer;
  Response Answer;
  int Times = -1;  ///< How many requests it hits; all of them when negative.
};

/// Stands in on loopback for the identity provider, the backend and the content host. It serves from
/// a thread of its own, and may be asked from any other.
///
/// A *route* is a backend operation ("GetWallet"), an identity operation after "Identity."
/// ("Identity.InitiateAuth"), "ContentIndex", "ContentFile" or "Probe". Where a function takes a route,
/// a piece of the path will do too ("catalog-cloudfront.json").
class Sandbox {
 public:
  /// Listens when it returns. Throws `Error`.
  explicit Sandbox(Options options);
  ~Sandbox();

  /// "http://127.0.0.1:port", without a final slash.
  QString Url() const;
  /// The app's settings for this sandbox.
  QVariantMap Settings() const;
  /// Writes them, and `extra`, to "settings.json" in the data folder and gives its path.
  QString WriteSettings(const QVariantMap& extra = {}) const;

  /// A confirmed account that has been through the sign-up: it has a birth date, the starter coins and closet. Of an
  /// existing one, fresh tokens.
  Account AddUser(const QString& username = "ada@example.com", const QString& password = "correct-horse-1");
  /// An account whose first sign-in meets the new-password challenge. Nobody has given it a birth date yet.
  Account AddUserWithTemporaryPassword(const QString& username, const QString& password);
  /// Confirms a signed-up account, as its code would from another device.
  void Confirm(const QString& username);
  /// The user names of every account in the pool, oldest first.
  QStringList Usernames() const;
  /// The value of one of the account's attributes, such as "birthdate", or "" if it has none or there is no account.
  QString Attribute(const QString& username, const QString& name) const;
  void SetAttribute(const QString& username, const QString& name, const QString& value);
  void RemoveAttribute(const QString& username, const QString& name);
  /// The latest code sent to an address or number, or "".
  QString LastCode(const QString& to) const;
  void SetTokenLifetime(std::chrono::seconds lifetime);

  void AddAvatar(const QString& userId, const QString& gender, const QString& definition);
  /// One for each of the user's avatars, oldest first.
  QStringList AvatarDefinitions(const QString& userId) const;
  qint64 Coins(const QString& userId) const;
  void SetCoins(const QString& userId, qint64 coins);
  /// The asset ids in the user's closet.
  QStringList Closet(const QString& userId) const;
  void AddToCloset(const QString& userId, const QString& assetId);
  /// Replaces what the store sells with a JSON array of asset records.
  void SetStore(const QString& assetsJson);
  /// Moves the content files under `prefix`, such as "/Moved/", and answers their old paths with a 307 and the new
  /// place. The settings and the index go on naming the old paths.
  void MoveContent(const QString& prefix);

  /// What has arrived so far, in order; with `KeepRequests` only.
  std::vector<Request> Requests(const QString& route = {}) const;

  /// The latest fault that fits a request is the one that hits it.
  void Break(const QString& route, Fault fault);
  /// Answers the route with this status and body, whether or not the sandbox knows it.
  void Answer(const QString& route, int status, const QByteArray& body) { Break(route, {.Answer = {status, body}}); }
  void Fail(const QString& route) { Answer(route, 500, R"({ "message": "Internal server error" })"); }
  void Stall(const QString& route) { Break(route, {Fault::Kind::Stall}); }
  void Drop(const QString& route) { Break(route, {Fault::Kind::Drop}); }
  /// Ends the faults given for this route, or all of them, and serves the requests that they held.
  void Restore(const QString& route = {});

 private:
  template <class Action>
  auto Ask(Action action) const;

  std::unique_ptr<HttpListener> listener_;
  std::unique_ptr<Site> site_;
  QString dataDir_;
};

}  // namespace Kivos::Sandbox
