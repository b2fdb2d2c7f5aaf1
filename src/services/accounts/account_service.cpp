#include "services/accounts/account_service.h"

#include <QCryptographicHash>
#include <algorithm>

#include "backend/api/user_api.h"
#include "platform/http/outcome.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::Services {
namespace {

constexpr const char* kUnrecognizedChallenge = "Error: Unrecognized Password Challenge";
constexpr const char* kNoLog = nullptr;

/// "" when `call` succeeds and the provider's reason when it refuses, which is logged after `logPrefix`. Any other
/// failure leaves the outcome unknown and is let through.
template <class T>
Task<QString> AsText(Task<T> call, const char* logPrefix) {
  try {
    co_await call;
    co_return "";
  } catch (const Identity::Exception& error) {
    if (logPrefix != kNoLog) LogError(QString("%1\n%2: %3").arg(logPrefix, TypeNameOf(error), MessageOf(error)));
    // An empty text would read as success.
    co_return MessageOf(error).isEmpty() ? TypeNameOf(error) : MessageOf(error);
  }
}

/// Whether `call` failed with a refusal of this kind.
template <class Refusal, class T>
bool IsRefusal(const Task<T>& call) {
  try {
    call.Result();
  } catch (const Refusal&) {
    return true;
  } catch (...) {
  }
  return false;
}

/// Whether `call`, which has ended, failed without a refusal: the provider may or may not have done it.
template <class T>
bool IsUnknownOutcome(const Task<T>& call) {
  try {
    call.Result();
  } catch (...) {
    return Platform::OutcomeOf(std::current_exception()) == Platform::Outcome::Unknown;
  }
  return false;
}

/// Whether the provider shows that a change whose outcome is unknown was made. A check that gets no answer, or is
/// throttled, shows nothing either way: its failure goes on, and the change stays unknown.
Task<bool> Shows(Task<bool> check) {
  try {
    co_return co_await check;
  } catch (const Error& error) {
    LogWarning("The outcome of a change could not be checked: " + MessageOf(error));
    throw;
  }
}

/// The provider's text for a confirmation of an account that is confirmed already.
constexpr const char* kConfirmedAlready = "Current status is CONFIRMED";

QByteArray DigestOf(const QString& password) {
  return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

void SendApiKey(const QString& key) {
  Client::Configuration::Default()->AddDefaultHeader("x-api-key", key);
}

}  // namespace

AccountService::AccountService() : authClient_(Platform::Settings::Text("IdentityClientId")) {
  SendApiKey(Platform::Settings::Text("ApiKey"));
}

Task<AccountService::MultiTypeResponse> AccountService::SignUp(QString username, QString password,
                                                               Identity::TextPairs attributes) {
  // A sign-up whose outcome is unknown is settled by asking the provider, never by sending it again.
  if (RepeatsLostSignUp(username, password)) {
    if (std::optional<MultiTypeResponse> resumed = co_await ResumeLostSignUp(username, password)) co_return *resumed;
  }
  const auto call = authClient_.SignUp(username, password, attributes);
  QString error;
  try {
    error = co_await AsText(call, "Sign Up Exception handled ");
  } catch (const Error&) {
    if (Platform::OutcomeOf(std::current_exception()) == Platform::Outcome::Unknown)
      lostSignUp_ = Attempt{username, DigestOf(password)};
    throw;
  }
  lostSignUp_.reset();
  if (error.isEmpty()) co_return {static_cast<int>(call.Result()), ""};
  co_return {0, error};
}

bool AccountService::Attempt::Repeats(const QString& username, const QString& password) const {
  return Username == username && PasswordDigest == DigestOf(password);
}

// Only a sign-up that this app sent, tried again with the same password, may take an existing account for its own.
bool AccountService::RepeatsLostSignUp(const QString& username, const QString& password) const {
  return lostSignUp_ && lostSignUp_->Repeats(username, password);
}

// The account must also hold that password and wait for its code, so that a lost answer of one's own is no way to
// reach another person's account. Anyone who holds it learns nothing here that a sign-in would not tell, and the code
// goes to the account's own address. A check that cannot tell fails, and the sign-up stays unknown.
Task<std::optional<AccountService::MultiTypeResponse>> AccountService::ResumeLostSignUp(QString username,
                                                                                        QString password) {
  if (!co_await Shows(PasswordAwaitsCode(username, password))) co_return std::nullopt;
  lostSignUp_.reset();
  // The code of the lost answer may never have come, and the user goes on to the page that asks for it.
  const auto resend = authClient_.ResendConfirmationCode(username);
  const QString error = co_await AsText(resend, "Resend Confirmation Code Exception handled ");
  co_return MultiTypeResponse{error.isEmpty() ? static_cast<int>(resend.Result()) : 0, error};
}

Task<bool> AccountService::PasswordAwaitsCode(QString username, QString password) {
  co_return co_await authClient_.CheckPassword(std::move(username), std::move(password)) ==
      Auth::PasswordCheck::Unconfirmed;
}

Task<QString> AccountService::ConfirmSignUp(QString username, QString confcode) {
  const auto call = authClient_.ConfirmSignUp(username, confcode);
  const QString error = co_await AsText(call, "Confirm Sign Up Exception handled ");
  if (IsRefusal<Identity::NotAuthorizedException>(call) && error.endsWith(kConfirmedAlready)) co_return "";
  co_return error;
}

Task<QString> AccountService::ResendConfirmationCode(const QString& username) {
  return AsText(authClient_.ResendConfirmationCode(username), "Resend Confirmation Code Exception handled ");
}

Task<QString> AccountService::SaveBirthdate(QString birthdate) {
  const auto call = authClient_.UpdateUserAttributes({{"birthdate", birthdate}});
  co_await WhenEnded(call);
  if (IsUnknownOutcome(call) && co_await Shows(HoldsAttribute("birthdate", birthdate))) co_return "";
  co_return co_await AsText(call, "Saving birthdate Exception");
}

Task<bool> AccountService::HasBirthdate() {
  const Identity::TextPairs attributes = co_await authClient_.GetUserAttributes();
  co_return std::ranges::any_of(
      attributes, [](const auto& attribute) { return attribute.first == "birthdate" && !attribute.second.isEmpty(); });
}

Task<bool> AccountService::HoldsAttribute(QString name, QString value) {
  const Identity::TextPairs attributes = co_await authClient_.GetUserAttributes();
  co_return std::ranges::find(attributes, std::pair(name, value)) != attributes.end();
}

Task<bool> AccountService::PasswordHolds(QString username, QString password) {
  co_return co_await authClient_.CheckPassword(username, password) == Auth::PasswordCheck::Holds;
}

Task<QString> AccountService::SignIn(QString username, QString password) {
  const int grants = authClient_.GrantCount();
  const auto signIn = authClient_.SignIn(username, password);
  if (const QString error = co_await AsText(signIn, "Sign In Exception"); !error.isEmpty()) co_return error;
  if (authClient_.GrantCount() == grants) {
    co_return signIn.Result() ? "This account needs a new password before you can sign in." : kUnrecognizedChallenge;
  }
  refreshToken_ = authClient_.RefreshToken();
  kivosUserId_ = userId_;  // What was looked up may be the id of whoever was signed in before.
  co_return "";
}

Task<QString> AccountService::RefreshTokens() {
  return AsText(authClient_.RefreshTokens(refreshToken_), "Refresh Tokens Exception");
}

void AccountService::SignOut() {
  authClient_.SignOut();
}

Task<QString> AccountService::CreateNewPassword(QString username, QString password, QString newpassword) {
  const auto signIn = authClient_.SignIn(username, password);
  if (const QString error = co_await AsText(signIn, kNoLog); !error.isEmpty()) {
    // A change whose answer was lost has made the new password the account's.
    if (IsRefusal<Identity::NotAuthorizedException>(signIn) && co_await Shows(SignsInWith(username, newpassword)))
      co_return "";
    co_return error;
  }
  const auto challenge = std::dynamic_pointer_cast<const Auth::NewPasswordRequiredChallenge>(signIn.Result());
  if (!challenge) co_return kUnrecognizedChallenge;
  const auto change = challenge->NewPassword(newpassword);
  co_await WhenEnded(change);
  if (IsUnknownOutcome(change) && co_await Shows(SignsInWith(username, newpassword))) co_return "";
  co_return co_await AsText(change, kNoLog);
}

Task<bool> AccountService::SignsInWith(QString username, QString password) {
  const int grants = authClient_.GrantCount();
  try {
    co_await authClient_.SignIn(username, password);
  } catch (const Identity::Exception&) {
    // Refused: the password is not the account's. Any other failure shows nothing, and goes on.
  }
  co_return authClient_.GrantCount() > grants;
}

Task<QString> AccountService::ChangePassword(const QString& password, const QString& newpassword) {
  return AsText(authClient_.ChangePassword(password, newpassword), kNoLog);
}

Task<QString> AccountService::ForgotPassword(const QString& username) {
  return AsText(authClient_.ForgotPassword(username), "Forgot Password Exception");
}

Task<QString> AccountService::ConfirmForgotPassword(QString username, QString password, QString confirmationCode) {
  const auto call = authClient_.ConfirmForgotPassword(username, password, confirmationCode);
  co_await WhenEnded(call);
  // A try before this one whose outcome is unknown may have spent the code on this very password.
  const bool spentByLostTry =
      unsettledReset_ && unsettledReset_->Repeats(username, password) &&
      (IsRefusal<Identity::CodeMismatchException>(call) || IsRefusal<Identity::ExpiredCodeException>(call));
  // Kept until a check settles it, also when the check fails.
  if (IsUnknownOutcome(call)) unsettledReset_ = Attempt{username, DigestOf(password)};
  if ((IsUnknownOutcome(call) || spentByLostTry) && co_await Shows(PasswordHolds(username, password))) {
    unsettledReset_.reset();
    co_return "";
  }
  co_return co_await AsText(call, "Confirm Forgot Password Exception");
}

Task<QString> AccountService::GetUserId() {
  if (userId_) co_return *userId_;
  if (kivosUserId_) co_return *kivosUserId_;
  try {
    const Text askedAs = refreshToken_;
    const auto users = co_await Api::UserApi().GetUsersAsync();
    // After another sign-in the answer names whoever was signed in before.
    if (refreshToken_ != askedAs) co_return co_await GetUserId();
    if (!users) throw Client::ApiException(500, "The answer is empty.");
    // Nobody in the list, or nobody with an id, gives no id to keep: the next call asks again.
    if (!users->empty() && !users->front().UserId.value_or("").isEmpty()) kivosUserId_ = users->front().UserId;
    co_return kivosUserId_.value_or("");
  } catch (const Client::ApiException& error) {
    LogError("GetUsersAsync: " + MessageOf(error));
    co_return "";
  }
}

Task<bool> AccountService::Load(Text userId, Text refreshToken, Text apiKey) {
  co_await Load(std::move(apiKey));
  // An absent token goes out empty: else the session would fall back on that of whoever used the app last.
  const QString token = refreshToken.value_or("");
  const int grants = authClient_.GrantCount();
  co_await AsText(authClient_.RefreshTokens(token), "Refresh Tokens Exception");
  if (authClient_.GrantCount() == grants) {
    // Whoever the app had signed in by itself stays signed in, and needs their tokens renewed.
    if (authClient_.IdToken()) Forget(RefreshTokens());
    co_return false;
  }
  // The wallet and the analytics know the user only by `KivosUserId`.
  kivosUserId_ = userId_ = std::move(userId);
  refreshToken_ = token;
  co_return true;
}

Task<> AccountService::Load(Text apiKey) {
  apiKey_ = std::move(apiKey);
  RefreshApiKey();
  return {};
}

void AccountService::RefreshApiKey() {
  SendApiKey(apiKey_.value_or(Platform::Settings::Text("PlaceholderApiKey")));
}

}  // namespace Kivos::Services
