/*
 * Gives callers on other threads a plain interface to the `Site`, which lives on the listener's
 * thread. Methods that touch the site wrap their work in `listener_->Run`, or in `Ask` when they
 * need a result, so that it does not overlap with the serving of requests. The listener therefore
 * has to exist before the site is made and until after it is gone. Lambdas capture the caller's
 * locals by reference, which relies on `Run` returning only when the action is done.
 */
#include "sandbox/sandbox.h"

#include <QJsonDocument>

#include "platform/files.h"
#include "sandbox/site.h"

namespace Kivos::Sandbox {

/// Runs `action` on the sandbox's thread and gives its result.
template <class Action>
auto Sandbox::Ask(Action action) const {
  // The result is made here and then assigned, so an action must return a type that can be
  // default-constructed, and not void. It is a copy, which the caller may use on its own thread.
  std::invoke_result_t<Action> result{};
  listener_->Run([&] { result = action(); });
  return result;
}

// The listener comes first because `Url` needs its port, which is known only then if `Port` was 0.
// Requests are accepted once the site stands.
Sandbox::Sandbox(Options options) : listener_(std::make_unique<HttpListener>(options.Port)), dataDir_(options.DataDir) {
  listener_->Run([&] { site_ = std::make_unique<Site>(options, Url()); });
  listener_->Accept([this](Request request, std::shared_ptr<Reply> reply) {
    // A request may still arrive between the two steps of the destructor, when the site is already
    // gone.
    if (site_) site_->Receive(std::move(request), std::move(reply));
  });
}

Sandbox::~Sandbox() {
  // The site ends on the thread that made and used it, while the listener can still run actions.
  // Left to the members' own destruction, it would end on the caller's thread.
  listener_->Run([this] { site_.reset(); });
  listener_.reset();
}

QString Sandbox::Url() const {
  return QString("http://127.0.0.1:%1").arg(listener_->Port());
}

QVariantMap Sandbox::Settings() const {
  return Ask([&] { return site_->Settings(); });
}

QString Sandbox::WriteSettings(const QVariantMap& extra) const {
  QVariantMap settings = Settings();
  // `insert` replaces values under equal keys, so `extra` wins over the site's settings.
  settings.insert(extra);
  const QString path = dataDir_ + "/settings.json";
  // The file holds API keys, and a refresh token if the caller passes one, hence the narrow
  // access.
  Platform::WriteFile(path, QJsonDocument::fromVariant(settings).toJson(), Platform::FileAccess::OwnerOnly);
  return path;
}

// An existing account keeps its password, status and attributes; `password` counts only when the
// account is new.
Account Sandbox::AddUser(const QString& username, const QString& password) {
  Account account{.Username = username, .Password = password};
  listener_->Run([&] {
    Users& users = site_->users_;
    // One transaction covers the account, its starter goods and its tokens, so a failure halfway
    // leaves no account without them.
    site_->database_.Transaction([&] {
      if (!users.Find(username)) {
        const QString id = users.Add(username, password, Users::Status::Confirmed);
        users.SetAttribute(id, "birthdate", "2000-01-01");
        site_->backend_.Welcome(id);
      }
      // Looked up again so that new and existing accounts take the same path from here.
      account.UserId = *users.Find(username);
      account.RefreshToken =
          users.Issue(account.UserId, Users::Secret::RefreshToken, IdentityProvider::kRefreshTokenLifetime);
      // Lasts an hour whatever `SetTokenLifetime` was given, since that changes only what
      // `identity_` grants.
      account.IdToken = users.Issue(account.UserId, Users::Secret::IdToken, std::chrono::hours(1));
    });
  });
  return account;
}

Account Sandbox::AddUserWithTemporaryPassword(const QString& username, const QString& password) {
  const Account account = AddUser(username, password);
  listener_->Run([&] {
    // Takes back what `AddUser` gave: the confirmed status and, below, the birth date. This also
    // happens to an account that existed before.
    site_->users_.SetStatus(account.UserId, Users::Status::ForceChangePassword);
    site_->users_.RemoveAttribute(account.UserId, "birthdate");
  });
  return account;
}

void Sandbox::Confirm(const QString& username) {
  listener_->Run([&] {
    // An unknown user name is ignored, here as in `SetAttribute` and `RemoveAttribute`.
    if (const auto user = site_->users_.Find(username)) site_->users_.SetStatus(*user, Users::Status::Confirmed);
  });
}

QStringList Sandbox::Usernames() const {
  return Ask([&] { return site_->users_.Usernames(); });
}

QString Sandbox::Attribute(const QString& username, const QString& name) const {
  return Ask([&] {
    const std::optional<QString> user = site_->users_.Find(username);
    // The temporary from `toUtf8` lives until the whole expression has been evaluated, so the
    // pointer stays valid throughout `TextOf`.
    return user ? TextOf(site_->users_.Attributes(*user), name.toUtf8().constData()) : QString();
  });
}

void Sandbox::SetAttribute(const QString& username, const QString& name, const QString& value) {
  listener_->Run([&] {
    if (const auto user = site_->users_.Find(username)) site_->users_.SetAttribute(*user, name, value);
  });
}

void Sandbox::RemoveAttribute(const QString& username, const QString& name) {
  listener_->Run([&] {
    if (const auto user = site_->users_.Find(username)) site_->users_.RemoveAttribute(*user, name);
  });
}

QString Sandbox::LastCode(const QString& to) const {
  // `[]` adds an empty entry for an address that has had no code, which gives the promised "".
  return Ask([&] { return site_->lastCodes_[to]; });
}

void Sandbox::SetTokenLifetime(std::chrono::seconds lifetime) {
  listener_->Run([&] { site_->identity_.SetTokenLifetime(lifetime); });
}

void Sandbox::AddAvatar(const QString& userId, const QString& gender, const QString& definition) {
  const Document avatar = {
      {"status", "visible"}, {"gender", gender}, {"defType", "normal"}, {"definition", definition}};
  listener_->Run([&] { site_->backend_.Avatars().Create(userId, avatar, {{"ownerId", userId}}); });
}

QStringList Sandbox::AvatarDefinitions(const QString& userId) const {
  QStringList definitions;
  for (const Document& avatar : Ask([&] { return site_->backend_.Avatars().List(userId); })) {
    definitions << TextOf(avatar, "definition");
  }
  return definitions;
}

qint64 Sandbox::Coins(const QString& userId) const {
  return Ask([&] { return site_->shop_.Wallet(userId)["coins"].get<qint64>(); });
}

void Sandbox::SetCoins(const QString& userId, qint64 coins) {
  // The shop can only add, so the target becomes a difference: from 500 coins to 120 it adds -380.
  const qint64 difference = coins - Coins(userId);
  listener_->Run([&] { site_->shop_.AddCoins(userId, difference); });
}

QStringList Sandbox::Closet(const QString& userId) const {
  QStringList assets;
  for (const Document& item : Ask([&] { return site_->shop_.Closet(userId); })) assets << TextOf(item, "assetId");
  return assets;
}

void Sandbox::AddToCloset(const QString& userId, const QString& assetId) {
  listener_->Run([&] { site_->shop_.AddToCloset(userId, assetId); });
}

void Sandbox::SetStore(const QString& assetsJson) {
  listener_->Run([&] { site_->shop_.SetAssets(ParseDocument(assetsJson.toUtf8())); });
}

void Sandbox::MoveContent(const QString& prefix) {
  listener_->Run([&] { site_->content_.Move(prefix); });
}

std::vector<Request> Sandbox::Requests(const QString& route) const {
  return Ask([&] { return site_->traffic_.Requests(route); });
}

void Sandbox::Break(const QString& route, Fault fault) {
  listener_->Run([&] { site_->traffic_.Break(route, std::move(fault)); });
}

void Sandbox::Restore(const QString& route) {
  listener_->Run([&] { site_->traffic_.Restore(route); });
}

}  // namespace Kivos::Sandbox
