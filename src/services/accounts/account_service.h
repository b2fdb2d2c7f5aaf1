#pragma once

#include "services/identity/auth.h"

namespace Kivos::Services {

/// The phone app's one way to the user's account: it owns the identity session, remembers which
/// backend user is signed in, and sets the API key that every backend call carries. Main thread only.
///
/// An operation that gives a text gives "" on success and otherwise the identity provider's reason,
/// fit to show. When no answer arrives its task fails with `Platform::HttpError`, when an answer refuses
/// nothing but fails (throttling among them), with `Identity::ServiceFailureException`, and when a 200 cannot
/// be read, with `Json::JsonError`; all are an `Error`, and the outcome of such a request is unknown. A change
/// whose outcome is unknown, and which a check settles, fails in the same way when the check does.
class AccountService : public QObject {
 public:
  using Text = std::optional<QString>;

  /// How a sign-up ended.
  struct MultiTypeResponse {
    int code = 0;     ///< Where the code went, as `Auth::ConfirmationDeliveryMedium`; 0 on failure.
    QString message;  ///< "" on success.
  };

  /// Reads the settings `IdentityClientId` and `ApiKey`.
  AccountService();

  /// A name that exists is refused, with one exception. When the provider may have made the account before the
  /// answer was lost, a retry with the same name and password finds it existing: if the account holds that password
  /// and is unconfirmed, it then gets a new code and the result is what the first answer would have been. A confirmed
  /// account is refused as ever.
  Task<MultiTypeResponse> SignUp(QString username, QString password, Identity::TextPairs attributes = {});
  /// A confirmation refused because the account is confirmed already counts as made: an earlier one whose answer was
  /// lost may have made it. The sign-in that follows tells whether the account is this user's.
  Task<QString> ConfirmSignUp(QString username, QString confcode);
  Task<QString> ResendConfirmationCode(const QString& username);
  /// When the answer is lost, the provider's attributes tell whether the date was saved.
  Task<QString> SaveBirthdate(QString birthdate);
  /// Whether the provider holds a birth date for the signed-in account. Fails when it cannot be asked.
  Task<bool> HasBirthdate();

  /// Succeeds only when the provider gave tokens.
  Task<QString> SignIn(QString username, QString password);
  /// Exchanges `RefreshToken()` for fresh tokens.
  Task<QString> RefreshTokens();
  /// Ends the identity session. The ids and the key stay; the caller reloads the app.
  void SignOut();

  /// Replaces a password that the provider marks as temporary, and signs in. Whether a change whose answer was lost
  /// went through, now or at an earlier try, a sign-in with the new password tells.
  Task<QString> CreateNewPassword(QString username, QString password, QString newpassword);
  Task<QString> ChangePassword(const QString& password, const QString& newpassword);
  Task<QString> ForgotPassword(const QString& username);
  /// Whether a reset whose answer was lost went through, now or at an earlier try with the same password, the password
  /// tells: it is the account's only if the reset was made.
  Task<QString> ConfirmForgotPassword(QString username, QString password, QString confirmationCode);

  /// The backend's id of the signed-in user. It is "" when the backend knows nobody, which is
  /// remembered, and when the backend refused the lookup, which the next call then repeats.
  Task<QString> GetUserId();

  /// Takes over a host app's signed-in user. False, with the reason logged, when the provider refuses
  /// the token; the key is then in use, but the user is not.
  Task<bool> Load(Text userId, Text refreshToken, Text apiKey);
  /// Takes a host app's API key alone.
  Task<> Load(Text apiKey);
  /// Sends the host's key from now on, or the setting `PlaceholderApiKey` when it gave none.
  void RefreshApiKey();

  bool HasSDKPartnerProvidedUserId() const { return userId_.has_value(); }
  bool IsUserSignedIn() const { return userId_ || kivosUserId_; }

  Auth& AuthClient() { return authClient_; }
  /// The user id that a host app handed in.
  const Text& UserId() const { return userId_; }
  /// The backend user id, once `GetUserId` has found it or a host's user was taken over.
  const Text& KivosUserId() const { return kivosUserId_; }
  /// The API key that a host app handed in.
  const Text& ApiKey() const { return apiKey_; }
  const Text& RefreshToken() const { return refreshToken_; }
  void SetRefreshToken(Text token) { refreshToken_ = std::move(token); }

 private:
  /// A request of this run whose answer never arrived.
  struct Attempt {
    QString Username;
    QByteArray PasswordDigest;  ///< Not the password itself, which `UserAccountModel` already holds.

    bool Repeats(const QString& username, const QString& password) const;
  };

  bool RepeatsLostSignUp(const QString& username, const QString& password) const;
  /// The answer for the page when the lost sign-up was made; nothing when the provider shows that it was not.
  Task<std::optional<MultiTypeResponse>> ResumeLostSignUp(QString username, QString password);
  /// Whether the account has this password and waits for its confirmation code.
  Task<bool> PasswordAwaitsCode(QString username, QString password);
  Task<bool> HoldsAttribute(QString name, QString value);
  Task<bool> PasswordHolds(QString username, QString password);
  /// Signs in, if the provider gives tokens for that password.
  Task<bool> SignsInWith(QString username, QString password);

  Auth authClient_;
  std::optional<Attempt> lostSignUp_;
  std::optional<Attempt> unsettledReset_;
  Text userId_;
  Text kivosUserId_;
  Text apiKey_;
  Text refreshToken_;
};

}  // namespace Kivos::Services
