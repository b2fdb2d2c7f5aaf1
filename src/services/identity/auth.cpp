/*
 * Signs a user in with the identity provider and keeps the session's tokens fresh. Sign-in, the
 * answer to a challenge and token refresh all pass through `Authenticate`, which drops a stale
 * answer and gives a current one to `HandleInitiateAuthResponse`; a grant there stores the tokens
 * and sets the timer for the next refresh. `attempt_` tells a current answer from a stale one, and
 * `mutex_` guards `tokens_` alone. The account operations go straight to `idp_` and leave the
 * tokens as they are.
 */
#include "services/identity/auth.h"

#include "backend/client/configuration.h"
#include "engine/runtime/waits.h"

namespace Kivos::Services {
namespace {

using Medium = Auth::ConfirmationDeliveryMedium;

constexpr const char* kRegion = "us-west-2";
constexpr const char* kNewPasswordRequired = "NEW_PASSWORD_REQUIRED";
constexpr std::chrono::seconds kRefreshMargin = 5min;

std::vector<Identity::Attribute> ToAttributes(const Identity::TextPairs& pairs) {
  std::vector<Identity::Attribute> attributes;
  for (const auto& [name, value] : pairs) attributes.push_back({name, value});
  return attributes;
}

// The provider's spelling is matched exactly, capitals included. Missing details, a missing medium
// or another word give `Unknown`, and nothing is thrown.
Medium HandleCodeDeliveryDetailsResponse(const Identity::ICodeDeliveryDetailsResponse& response) {
  const Identity::Text medium =
      response.CodeDeliveryDetails ? response.CodeDeliveryDetails->DeliveryMedium : std::nullopt;
  if (medium == "SMS") return Medium::Sms;
  return medium == "EMAIL" ? Medium::Email : Medium::Unknown;
}

// Unlike the function above, it throws for a word that is none of the three names, empty text
// included. Case is ignored, so "SMS" finds `Sms`.
Medium ParseMedium(const QString& text) {
  for (const Medium medium : {Medium::Unknown, Medium::Sms, Medium::Email}) {
    if (NameOf(medium).compare(text, Qt::CaseInsensitive) == 0) return medium;
  }
  throw Error(QString("\"%1\" is not a delivery medium.").arg(text));
}

}  // namespace

QString NameOf(Medium medium) {
  // Indexed by the enumerators' values, 0 to 2, so the order must follow the enum. `ParseMedium`
  // relies on these names as well.
  constexpr std::array kNames{"Unknown", "Sms", "Email"};
  return kNames.at(static_cast<std::size_t>(medium));
}

Task<Auth::ChallengePtr> Auth::NewPasswordRequiredChallenge::NewPassword(const QString& password) const {
  // The `QPointer` turns null when the `Auth` object is destroyed, and a challenge may outlive it.
  if (!client_) throw Error("The sign-in that raised this challenge is over.");
  client_->BeginAttempt();
  return client_->Authenticate(
      client_->idp_.RespondToAuthChallenge({
          .ChallengeName = kNewPasswordRequired,
          .ChallengeResponses = Identity::TextPairs{{"USERNAME", username_.value_or("")}, {"NEW_PASSWORD", password}},
          .ClientId = client_->clientId_,
          .Session = session_,
      }),
      username_);
}

// A given refresh token is only stored. `RefreshTokens` without an argument trades it for the
// other tokens.
Auth::Auth(QString clientId, Text clientSecret, Text refreshToken)
    : clientId_(std::move(clientId)),
      clientSecret_(std::move(clientSecret)),
      idp_(kRegion),
      tokens_{.RefreshToken = std::move(refreshToken)} {}

Task<Auth::ChallengePtr> Auth::SignIn(QString username, QString password) {
  BeginAttempt();
  // A statement of its own, so that the name is copied here before the call below moves it; a
  // challenge needs it later.
  const Identity::AuthParameters parameters{.Username = username, .Password = std::move(password)};
  return Authenticate(idp_.InitiateAuth({"USER_PASSWORD_AUTH", clientId_, parameters}), std::move(username));
}

Task<Auth::PasswordCheck> Auth::CheckPassword(QString username, QString password) {
  const Identity::AuthParameters parameters{.Username = std::move(username), .Password = std::move(password)};
  try {
    // By not passing through `Authenticate`, this leaves `attempt_`, the tokens and the refresh
    // timer untouched.
    co_await idp_.InitiateAuth({"USER_PASSWORD_AUTH", clientId_, parameters});
  } catch (const Identity::Exception& refusal) {
    // Only a refusal tells: any other failure, throttling among them, goes on to the caller. The provider says so only
    // to whoever gave the password. The kind has no class, so it leads the message.
    co_return MessageOf(refusal).startsWith("UserNotConfirmedException:") ? PasswordCheck::Unconfirmed
                                                                          : PasswordCheck::Wrong;
  }
  co_return PasswordCheck::Holds;
}

Task<> Auth::RefreshTokens(Text refreshToken) {
  CancelAutoTokenRefresh();
  if (refreshToken && refreshToken != RefreshToken()) {
    BeginAttempt();  // Another token may be another user's.
    // Must not cover a call to `RefreshToken()`, which locks the same non-recursive mutex through
    // `Snapshot`.
    const std::scoped_lock lock(mutex_);
    tokens_.RefreshToken = std::move(refreshToken);
  }
  const Identity::AuthParameters parameters{.RefreshToken = RefreshToken()};
  co_await Authenticate(idp_.InitiateAuth({"REFRESH_TOKEN_AUTH", clientId_, parameters}), RefreshSub());
}

void Auth::SignOut() {
  BeginAttempt();
  Client::Configuration::Default()->SetAccessToken({});
  const std::scoped_lock lock(mutex_);
  // Clears the other members but keeps `Expires`, which goes on telling when the last tokens run
  // out.
  tokens_ = {.Expires = tokens_.Expires};
}

Task<Medium> Auth::SignUp(QString username, QString password, Identity::TextPairs attributes) {
  co_return HandleCodeDeliveryDetailsResponse(co_await idp_.SignUp(
      {.ClientId = clientId_, .Password = password, .UserAttributes = ToAttributes(attributes), .Username = username}));
}

Task<> Auth::ConfirmSignUp(const QString& username, const QString& confirmationCode) {
  return idp_.ConfirmSignUp({.ClientId = clientId_, .ConfirmationCode = confirmationCode, .Username = username});
}

Task<Medium> Auth::ResendConfirmationCode(QString username) {
  co_return HandleCodeDeliveryDetailsResponse(
      co_await idp_.ResendConfirmationCode({.ClientId = clientId_, .Username = username}));
}

Task<> Auth::ChangePassword(const QString& previousPassword, const QString& proposedPassword) {
  return idp_.ChangePassword({AccessToken(), previousPassword, proposedPassword});
}

Task<Medium> Auth::ForgotPassword(QString username) {
  co_return HandleCodeDeliveryDetailsResponse(
      co_await idp_.ForgotPassword({.ClientId = clientId_, .Username = username}));
}

Task<> Auth::ConfirmForgotPassword(const QString& username, const QString& password, const QString& confirmationCode) {
  return idp_.ConfirmForgotPassword(
      {.ClientId = clientId_, .ConfirmationCode = confirmationCode, .Password = password, .Username = username});
}

Task<Identity::TextPairs> Auth::GetUserAttributes() {
  const Identity::GetUserResponse user = co_await idp_.GetUser({AccessToken()});
  Identity::TextPairs pairs;
  if (!user.UserAttributes) co_return pairs;
  for (const auto& [name, value] : *user.UserAttributes) pairs.emplace_back(name.value_or(""), value.value_or(""));
  co_return pairs;
}

Task<std::map<QString, Medium>> Auth::UpdateUserAttributes(Identity::TextPairs attributes) {
  const Identity::UpdateUserAttributesResponse response =
      co_await idp_.UpdateUserAttributes({.AccessToken = AccessToken(), .UserAttributes = ToAttributes(attributes)});
  std::map<QString, Medium> media;
  if (!response.CodeDeliveryDetailsList) co_return media;
  for (const Identity::CodeDeliveryDetails& details : *response.CodeDeliveryDetailsList) {
    // The attribute's name is the key, so of two entries for one attribute the later stays.
    media[details.AttributeName.value_or("")] = ParseMedium(details.DeliveryMedium.value_or(""));
  }
  co_return media;
}

Task<> Auth::DeleteUserAttributes(const QStringList& attributeNames) {
  return idp_.DeleteUserAttributes({AccessToken(), attributeNames});
}

Auth::Tokens Auth::Snapshot() const {
  // Copies under the lock, so a reader on another thread gets a whole set, never one half written.
  const std::scoped_lock lock(mutex_);
  return tokens_;
}

void Auth::BeginAttempt() {
  CancelAutoTokenRefresh();
  // If a sign-in takes this from 3 to 4 and `SignOut` then makes it 5, `Authenticate` finds 4 no
  // longer current and drops the answer to that sign-in.
  ++attempt_;
}

Task<Auth::ChallengePtr> Auth::Authenticate(Task<Identity::InitiateAuthResponse> answer, Text username) {
  // Noted before the wait, because whatever runs meanwhile may raise `attempt_`. A stale answer
  // yields null, just as a finished sign-in does, so callers tell the two apart by `GrantCount`.
  const int attempt = attempt_;
  const Identity::InitiateAuthResponse response = co_await answer;
  co_return attempt == attempt_ ? HandleInitiateAuthResponse(response, username) : nullptr;
}

Auth::ChallengePtr Auth::HandleInitiateAuthResponse(const Identity::InitiateAuthResponse& response,
                                                    const Text& username) {
  if (!response.AuthenticationResult) {
    if (response.ChallengeName != kNewPasswordRequired) return nullptr;
    // The challenge carries the session text, which `NewPassword` must send back with the new
    // password.
    return std::make_shared<NewPasswordRequiredChallenge>(this, username, response.Session);
  }
  const Identity::AuthenticationResult& result = *response.AuthenticationResult;
  {
    // The block ends the lock before the steps below, so the configuration is called without it.
    const std::scoped_lock lock(mutex_);
    tokens_.AccessToken = result.AccessToken;
    tokens_.IdToken = result.IdToken;
    tokens_.Expires = Engine::FrameLoop::Instance().UtcNow().toLocalTime().addSecs(result.ExpiresIn);
    // An answer to a refresh may bring no new refresh token; then the held one stays, or the next
    // refresh would have nothing to send.
    if (result.RefreshToken) tokens_.RefreshToken = result.RefreshToken;
  }
  ++grantCount_;
  Client::Configuration::Default()->SetAccessToken(result.IdToken.value_or(""));
  StartAutoTokenRefresh(std::chrono::seconds(result.ExpiresIn));
  return nullptr;
}

// A life of 3600 s waits 3300 s. One of 300 s does not exceed the margin and waits 150 s. The
// added second rounds up, so that 1 s waits 1 s instead of 0. A life of zero or less sets no
// timer.
void Auth::StartAutoTokenRefresh(std::chrono::seconds lifetime) {
  CancelAutoTokenRefresh();
  if (lifetime <= 0s) return;
  // Tokens that do not outlast the margin are renewed at half their life.
  refreshTimer_ = RefreshAfter(lifetime > kRefreshMargin ? lifetime - kRefreshMargin : (lifetime + 1s) / 2);
}

Task<> Auth::RefreshAfter(std::chrono::seconds delay) {
  co_await Delay(delay);
  refreshTimer_ = {};  // It has fired; the refresh must not cancel this very task.
  try {
    co_await RefreshTokens();
  } catch (const Error&) {
    // Nobody asked, so nobody is told. The old tokens serve until they expire.
  }
}

}  // namespace Kivos::Services
