/*
 * Answers the JSON operations of an Amazon Cognito user pool. Handle picks a member function by
 * the request's target header, gives it the parsed body and wraps what it returns in a 200; a
 * refusal is thrown through Fail from whatever depth finds it. Accounts, passwords, codes and
 * tokens are kept by users_, while effects_ hears of new users and of codes to deliver. An account
 * normally goes from SignUp through ConfirmSignUp to InitiateAuth, whose access token then
 * identifies the user to the operations for signed-in users.
 */
#include "sandbox/identity_provider.h"

#include <QRegularExpression>

namespace Kivos::Sandbox {
namespace {

using namespace std::chrono_literals;
using Secret = Users::Secret;
using Status = Users::Status;

constexpr const char* kNotAuthorized = "NotAuthorizedException";
constexpr const char* kInvalidParameter = "InvalidParameterException";

Response Answer(int status, const Document& body) {
  return {status, BytesOf(body), {{"Content-Type", "application/x-amz-json-1.1"}}};
}

// Each refusal made here has status 400, so a client tells them apart by "__type". As this does
// not return, callers may use a checked value straight after it.
[[noreturn]] void Fail(const char* type, const QString& message) {
  throw Refusal{Answer(400, {{"__type", type}, {"message", message}})};
}

// Returns the password only if it has at least 8 UTF-16 units. An absent or non-text member reads
// as "" and is refused in the same way.
QString AcceptablePassword(const Document& input, const char* key) {
  const QString password = TextOf(input, key);
  if (password.size() < 8)
    Fail("InvalidPasswordException", "Password did not conform with policy: Password not long enough");
  return password;
}

// Keeps clients from setting what the provider itself vouches for: "email" passes,
// "email_verified" and "sub" do not.
void CheckWritable(const QString& attribute) {
  if (attribute == "sub" || attribute.endsWith("_verified")) {
    Fail(kNotAuthorized, "A client attempted to write unauthorized attribute");
  }
}

}  // namespace

QString IdentityProvider::OperationOf(const Request& request) {
  const QString target = request.Header("x-amz-target");
  const bool forProvider = request.Method == "POST" && target.startsWith("AWSCognitoIdentityProviderService.");
  // Takes all that follows the first dot, so "AWSCognitoIdentityProviderService.SignUp" gives
  // "SignUp". The name is not checked against the known operations; Handle does that.
  return forProvider ? target.section('.', 1) : "";
}

Response IdentityProvider::Handle(const Request& request) {
  using Self = IdentityProvider;
  // An operation can be reached only if it is listed here under its exact name.
  static const std::map<QString, Document (Self::*)(const Document&)> kOperations = {
      {"SignUp", &Self::SignUp},
      {"ConfirmSignUp", &Self::ConfirmSignUp},
      {"ResendConfirmationCode", &Self::ResendConfirmationCode},
      {"InitiateAuth", &Self::InitiateAuth},
      {"RespondToAuthChallenge", &Self::RespondToAuthChallenge},
      {"ForgotPassword", &Self::ForgotPassword},
      {"ConfirmForgotPassword", &Self::ConfirmForgotPassword},
      {"ChangePassword", &Self::ChangePassword},
      {"GetUser", &Self::GetUser},
      {"UpdateUserAttributes", &Self::UpdateUserAttributes},
      {"DeleteUserAttributes", &Self::DeleteUserAttributes},
      {"GlobalSignOut", &Self::GlobalSignOut},
      {"DeleteUser", &Self::DeleteUser},
  };
  const auto operation = kOperations.find(OperationOf(request));
  // The content type has to match to the letter; one with a charset added is refused.
  if (operation == kOperations.end() || request.Header("content-type") != "application/x-amz-json-1.1") {
    Fail("UnknownOperationException", "");
  }
  try {
    // Besides malformed JSON, the catch below covers members of the wrong type or missing ones
    // that an operation reads with at() or get(). A Refusal is no Document::exception and passes
    // through with its own type.
    return Answer(200, (this->*operation->second)(ParseDocument(request.Body)));
  } catch (const Document::exception&) {
    Fail("SerializationException", "The request body cannot be read.");
  }
}

Document IdentityProvider::SignUp(const Document& input) {
  static const QRegularExpression kEmailOrPhone(R"(\A([^@\s]+@[^@\s]+|\+[0-9]{6,15})\z)");
  CheckClient(input);
  const QString username = TextOf(input, "Username");
  if (!kEmailOrPhone.match(username).hasMatch()) {
    Fail(kInvalidParameter, "Username should be either an email or a phone number.");
  }
  if (users_.Find(username)) {
    Fail(
        "UsernameExistsException",
        QString("An account with the given %1 already exists.").arg(username.contains('@') ? "email" : "phone_number"));
  }
  // The password is checked while the arguments are evaluated, so one that is too short leaves no
  // account behind.
  const QString user = users_.Add(username, AcceptablePassword(input, "Password"), Status::Unconfirmed);
  SetAttributes(user, MemberOf(input, "UserAttributes"));
  effects_.UserAdded(user);
  // Has to follow SetAttributes, because SendCode looks up the destination among the user's
  // attributes.
  Document output = SendCode(user, Secret::SignUpCode);
  // Adds to the delivery details that SendCode returned, so the client gets both in one object.
  output.update({{"UserConfirmed", false}, {"UserSub", user}});
  return output;
}

// The status is checked before the code, so a request for an account that is not waiting for
// confirmation uses up no code.
Document IdentityProvider::ConfirmSignUp(const Document& input) {
  const QString user = NamedUser(input);
  if (users_.StatusOf(user) != Status::Unconfirmed)
    Fail(kNotAuthorized, "User cannot be confirmed. Current status is CONFIRMED");
  RedeemCode(user, Secret::SignUpCode, input);
  users_.SetStatus(user, Status::Confirmed);
  return Document::object();
}

Document IdentityProvider::ResendConfirmationCode(const Document& input) {
  const QString user = NamedUser(input);
  if (users_.StatusOf(user) != Status::Unconfirmed) Fail(kInvalidParameter, "User is already confirmed.");
  return SendCode(user, Secret::SignUpCode);
}

Document IdentityProvider::InitiateAuth(const Document& input) {
  CheckClient(input);
  // Reads a parameter that the chosen flow cannot do without. A missing one and an empty one are
  // refused alike, and each is looked up only when its flow needs it.
  const auto parameter = [parameters = MemberOf(input, "AuthParameters")](const char* name) {
    const QString value = TextOf(parameters, name);
    if (value.isEmpty()) Fail(kInvalidParameter, QString("Missing required parameter ") + name);
    return value;
  };
  if (TextOf(input, "AuthFlow") == "REFRESH_TOKEN_AUTH") {
    const std::optional<QString> user = users_.OwnerOf(Secret::RefreshToken, parameter("REFRESH_TOKEN"));
    if (!user) Fail(kNotAuthorized, "Invalid Refresh Token");
    // No new refresh token is issued here; the client goes on using the one it sent.
    return Grant(*user, false);
  }
  if (TextOf(input, "AuthFlow") != "USER_PASSWORD_AUTH") Fail(kInvalidParameter, "Initiate Auth method not supported.");

  const std::optional<QString> user = users_.Find(parameter("USERNAME"));
  // An unknown name and a wrong password get the same answer, so the reply does not tell which
  // names exist.
  if (!user || !users_.HasPassword(*user, parameter("PASSWORD")))
    Fail(kNotAuthorized, "Incorrect username or password.");
  // Looked at only after the password has matched, so an account's status is shown to nobody
  // without it.
  const Status status = users_.StatusOf(*user);
  if (status == Status::Unconfirmed) Fail("UserNotConfirmedException", "User is not confirmed.");
  if (status == Status::Confirmed) return Grant(*user, true);
  // A user in any other state, such as ForceChangePassword, gets no tokens yet. The session stands
  // in for the password just checked, and RespondToAuthChallenge must receive it within three
  // minutes.
  return {{"ChallengeName", "NEW_PASSWORD_REQUIRED"},
          {"ChallengeParameters", {{"USER_ID_FOR_SRP", *user}, {"requiredAttributes", "[]"}}},
          {"Session", users_.Issue(*user, Secret::ChallengeSession, 3min)}};
}

Document IdentityProvider::RespondToAuthChallenge(const Document& input) {
  CheckClient(input);
  const Document responses = MemberOf(input, "ChallengeResponses");
  const std::optional<QString> user = users_.Find(TextOf(responses, "USERNAME"));
  // The user is tested before it is dereferenced, and the session must be that very user's: one
  // issued to somebody else does not count.
  if (TextOf(input, "ChallengeName") != "NEW_PASSWORD_REQUIRED" || !user ||
      !users_.Holds(*user, Secret::ChallengeSession, TextOf(input, "Session"))) {
    Fail(kNotAuthorized, "Invalid session for the user.");
  }
  // A password that is too short throws here, before the session is revoked, so the client can try
  // again with the same session.
  users_.SetPassword(*user, AcceptablePassword(responses, "NEW_PASSWORD"));
  users_.SetStatus(*user, Status::Confirmed);
  // Makes the session good for a single change of password.
  users_.Revoke(*user, Secret::ChallengeSession);
  return Grant(*user, true);
}

// Sends a code only when neither refusal applies. An account in ForceChangePassword gets its new
// password through the sign-in challenge instead, and an unconfirmed one has to finish signing up
// first.
Document IdentityProvider::ForgotPassword(const Document& input) {
  const QString user = NamedUser(input);
  if (users_.StatusOf(user) == Status::ForceChangePassword) {
    Fail(kNotAuthorized, "User password cannot be reset in the current state.");
  }
  if (users_.StatusOf(user) == Status::Unconfirmed) {
    Fail(kInvalidParameter,
         "Cannot reset password for the user as there is no registered/verified email or phone_number");
  }
  return SendCode(user, Secret::ResetCode);
}

// Does not look at the status again, since ForgotPassword alone issues a ResetCode and has checked
// it by then.
Document IdentityProvider::ConfirmForgotPassword(const Document& input) {
  const QString user = NamedUser(input);
  RedeemCode(user, Secret::ResetCode, input);
  users_.SetPassword(user, AcceptablePassword(input, "Password"));
  return Document::object();
}

// The access token alone is not enough: the current password must be given as well, and it is
// checked before the new one is judged.
Document IdentityProvider::ChangePassword(const Document& input) {
  const QString user = SignedInUser(input);
  if (!users_.HasPassword(user, TextOf(input, "PreviousPassword")))
    Fail(kNotAuthorized, "Incorrect username or password.");
  users_.SetPassword(user, AcceptablePassword(input, "ProposedPassword"));
  return Document::object();
}

Document IdentityProvider::GetUser(const Document& input) {
  const QString user = SignedInUser(input);
  // Held in a variable because items() only refers to the object it walks, which must outlive the
  // loop.
  const Document attributes = users_.Attributes(user);
  Document list = Document::array();
  // Turns an object into the list that the protocol uses: {"email": "a@b"} becomes [{"Name":
  // "email", "Value": "a@b"}].
  for (const auto& attribute : attributes.items())
    list.push_back({{"Name", attribute.key()}, {"Value", attribute.value()}});
  // "Username" carries the user's id here, the same value that SignUp returns as "UserSub", not
  // the name typed at sign-in.
  return {{"UserAttributes", list}, {"Username", user}};
}

Document IdentityProvider::UpdateUserAttributes(const Document& input) {
  SetAttributes(SignedInUser(input), MemberOf(input, "UserAttributes"));
  return Document::object();
}

Document IdentityProvider::DeleteUserAttributes(const Document& input) {
  const QString user = SignedInUser(input);
  // The list is mandatory: at() throws when it is absent, and Handle answers with a
  // SerializationException. In UpdateUserAttributes an absent list merely changes nothing.
  for (const Document& name : input.at("UserAttributeNames")) {
    CheckWritable(name.get<QString>());
    users_.RemoveAttribute(user, name.get<QString>());
  }
  return Document::object();
}

Document IdentityProvider::GlobalSignOut(const Document& input) {
  const QString user = SignedInUser(input);
  // Ends all three kinds of token together; a refresh token left behind could still be traded for
  // new ones. Codes that were sent out are not touched.
  for (const Secret kind : {Secret::AccessToken, Secret::IdToken, Secret::RefreshToken}) users_.Revoke(user, kind);
  return Document::object();
}

Document IdentityProvider::DeleteUser(const Document& input) {
  users_.Remove(SignedInUser(input));
  return Document::object();
}

// Required wherever a request names its user or signs in. Operations that go through SignedInUser
// do not ask for a client id, as the token is enough.
void IdentityProvider::CheckClient(const Document& input) const {
  const QString client = TextOf(input, "ClientId");
  if (client != clientId_)
    Fail("ResourceNotFoundException", QString("User pool client %1 does not exist.").arg(client));
}

QString IdentityProvider::NamedUser(const Document& input) {
  CheckClient(input);
  const std::optional<QString> user = users_.Find(TextOf(input, "Username"));
  if (!user) Fail("UserNotFoundException", "Username/client id combination not found.");
  return *user;
}

// Accepts only an access token; an ID or refresh token sent in its place finds no owner of that
// kind and is refused.
QString IdentityProvider::SignedInUser(const Document& input) {
  const std::optional<QString> user = users_.OwnerOf(Secret::AccessToken, TextOf(input, "AccessToken"));
  if (!user) Fail(kNotAuthorized, "Invalid Access Token");
  return *user;
}

// Each name is checked just before its value is stored. A null list, which MemberOf gives for an
// absent member, has nothing to loop over, so sign-up works without attributes.
void IdentityProvider::SetAttributes(const QString& user, const Document& list) {
  for (const Document& attribute : list) {
    CheckWritable(TextOf(attribute, "Name"));
    users_.SetAttribute(user, TextOf(attribute, "Name"), TextOf(attribute, "Value"));
  }
}

Document IdentityProvider::SendCode(const QString& user, Secret kind) {
  // The provider prefers the phone when it knows both.
  const Document attributes = users_.Attributes(user);
  const bool bySms = attributes.contains("phone_number");
  const char* attribute = bySms ? "phone_number" : "email";
  const QString to = TextOf(attributes, attribute);
  effects_.DeliverCode(to, users_.Issue(user, kind, 1h));
  return {{"CodeDeliveryDetails",
           {{"AttributeName", attribute},
            {"DeliveryMedium", bySms ? "SMS" : "EMAIL"},
            {"Destination", QString(to.left(1) + "***" + to.right(4))}}}};
}

// Tells a user who has no code of this kind, and must request one, from a user who has one but
// typed it wrongly. A wrong entry revokes nothing, so the right code still works afterwards.
void IdentityProvider::RedeemCode(const QString& user, Secret kind, const Document& input) {
  if (!users_.HoldsAny(user, kind)) Fail("ExpiredCodeException", "Invalid code provided, please request a code again.");
  if (!users_.Holds(user, kind, TextOf(input, "ConfirmationCode"))) {
    Fail("CodeMismatchException", "Invalid verification code provided, please try again.");
  }
  // Revokes by kind and not by code, so earlier codes sent for the same purpose go along with the
  // one just used.
  users_.Revoke(user, kind);
}

// Shared end of every successful sign-in. The access and ID tokens get the same lifetime, the one
// reported as "ExpiresIn"; the refresh token has its own.
Document IdentityProvider::Grant(const QString& user, bool withRefreshToken) {
  Document result = {{"AccessToken", users_.Issue(user, Secret::AccessToken, tokenLifetime_)},
                     {"ExpiresIn", tokenLifetime_.count()},
                     {"IdToken", users_.Issue(user, Secret::IdToken, tokenLifetime_)},
                     {"TokenType", "Bearer"}};
  // Asked for after a password or a completed challenge, but not after a refresh.
  if (withRefreshToken) result["RefreshToken"] = users_.Issue(user, Secret::RefreshToken, kRefreshTokenLifetime);
  return {{"AuthenticationResult", result}, {"ChallengeParameters", Document::object()}};
}

}  // namespace Kivos::Sandbox
