#pragma once

#include <QDateTime>
#include <map>
#include <memory>
#include <mutex>

#include "services/identity/cognito_idp.h"

namespace Kivos::Services {

/// One app client's session with the identity provider. It keeps the signed-in user's tokens in
/// memory, gives the identity token to the backend client as its bearer token, and renews the tokens
/// five minutes before they expire, by the frame loop's clock.
///
/// Operations run on the main thread and fail as those of `Identity::CognitoIDP` do; the tokens may
/// be read from any thread. An answer that arrives after a sign-out or a newer sign-in stores nothing.
class Auth : public QObject {
 public:
  using Text = Identity::Text;

  /// Where a confirmation code went.
  enum class ConfirmationDeliveryMedium { Unknown = 0, Sms = 1, Email = 2 };

  /// The answer to a sign-in that needs one more step.
  class Challenge {
   public:
    Challenge(Auth* client, Text username, Text session)
        : client_(client), username_(std::move(username)), session_(std::move(session)) {}
    virtual ~Challenge() = default;

   protected:
    QPointer<Auth> client_;
    Text username_;
    Text session_;
  };

  /// Null when there is no further step.
  using ChallengePtr = std::shared_ptr<const Challenge>;

  /// The account's password is a temporary one.
  class NewPasswordRequiredChallenge : public Challenge {
   public:
    using Challenge::Challenge;

    /// Sets the password and signs in.
    Task<ChallengePtr> NewPassword(const QString& password) const;
  };

  /// No request uses `clientSecret`: an app cannot keep one.
  explicit Auth(QString clientId, Text clientSecret = {}, Text refreshToken = {});

  /// A challenge of another kind than `NewPasswordRequiredChallenge` is not reported: the result is
  /// null and `GrantCount` stays as it was.
  Task<ChallengePtr> SignIn(QString username, QString password);
  /// What a sign-in with this password would meet.
  enum class PasswordCheck { Wrong, Unconfirmed, Holds };
  /// Asks the provider whether the password is the account's, to settle a change whose answer was lost. It signs
  /// nobody in and leaves the session as it is: tokens that the provider gives are dropped. Only an answer tells: a
  /// check that is throttled or fails, fails.
  Task<PasswordCheck> CheckPassword(QString username, QString password);
  /// Without an argument it uses the refresh token that it holds.
  Task<> RefreshTokens(Text refreshToken = {});
  /// Forgets the tokens, the backend client's too. The provider is not told.
  void SignOut();

  Task<ConfirmationDeliveryMedium> SignUp(QString username, QString password, Identity::TextPairs attributes);
  Task<> ConfirmSignUp(const QString& username, const QString& confirmationCode);
  Task<ConfirmationDeliveryMedium> ResendConfirmationCode(QString username);

  Task<> ChangePassword(const QString& previousPassword, const QString& proposedPassword);
  Task<ConfirmationDeliveryMedium> ForgotPassword(QString username);
  Task<> ConfirmForgotPassword(const QString& username, const QString& password, const QString& confirmationCode);

  Task<Identity::TextPairs> GetUserAttributes();
  /// For each attribute that must be verified anew, where its code went.
  Task<std::map<QString, ConfirmationDeliveryMedium>> UpdateUserAttributes(Identity::TextPairs attributes);
  Task<> DeleteUserAttributes(const QStringList& attributeNames);

  Text AccessToken() const { return Snapshot().AccessToken; }
  Text IdToken() const { return Snapshot().IdToken; }
  QDateTime Expires() const { return Snapshot().Expires; }
  Text RefreshToken() const { return Snapshot().RefreshToken; }
  /// The user name for a challenge that a refresh might bring. Nothing gives it a value.
  Text RefreshSub() const { return Snapshot().RefreshSub; }
  /// How many answers have brought tokens. A caller compares it to learn whether its own did.
  int GrantCount() const { return grantCount_; }

 private:
  struct Tokens {
    Text AccessToken, IdToken;
    QDateTime Expires;
    Text RefreshToken, RefreshSub;
  };

  Tokens Snapshot() const;
  /// Makes every answer still on its way a stale one.
  void BeginAttempt();
  Task<ChallengePtr> Authenticate(Task<Identity::InitiateAuthResponse> answer, Text username);
  ChallengePtr HandleInitiateAuthResponse(const Identity::InitiateAuthResponse& response, const Text& username);
  void StartAutoTokenRefresh(std::chrono::seconds lifetime);
  void CancelAutoTokenRefresh() { refreshTimer_.Cancel(); }
  Task<> RefreshAfter(std::chrono::seconds delay);

  const QString clientId_;
  const Text clientSecret_;
  Identity::CognitoIDP idp_;
  Task<> refreshTimer_;
  int attempt_ = 0;
  int grantCount_ = 0;

  mutable std::mutex mutex_;
  Tokens tokens_;
};

/// "Unknown", "Sms" or "Email".
QString NameOf(Auth::ConfirmationDeliveryMedium medium);

}  // namespace Kivos::Services
