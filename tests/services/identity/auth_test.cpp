/*
 * Drives the sign-in client against the sandbox's identity provider and compares the exact request
 * bodies, the errors and the tokens kept afterwards. A successful sign-in also hands the id token
 * to the shared client configuration, so the tests watch both places. One group of tests feeds in
 * prepared answers to pin down which are done, refused or unknown, for this client and the
 * backend's alike. The last tests move a clock or hold back an answer to check renewal, late
 * answers and reads from another thread.
 */
#include "services/identity/auth.h"

#include <thread>

#include "backend/api/wallet_api.h"
#include "backend/client/configuration.h"
#include "platform/http/outcome.h"
#include "platform/settings.h"
#include "support/errors.h"
#include "support/test_sandbox.h"

namespace Kivos::Services {
namespace {

using namespace Testing;
using Medium = Auth::ConfirmationDeliveryMedium;

// Both sign-ins and token renewals use this route, so counting its requests counts both.
const QString kInitiateAuth = "Identity.InitiateAuth";

class AuthTest : public SandboxTest {
 protected:
  /// The latest request's body, with "CLIENT" for the client id and "ACCESS" for the access token.
  QString Sent() {
    // Without an access token the second replacement swaps "ACCESS" for itself and changes
    // nothing.
    return QString(Cloud.Requests().back().Body)
        .replace(clientId, "CLIENT")
        .replace(auth.AccessToken().value_or("ACCESS"), "ACCESS");
  }
  // The token the backend's client holds, which the tests expect to follow the id token and to be
  // empty when nobody is signed in.
  static QString Bearer() { return Client::Configuration::Default()->AccessToken(); }
  void SignIn(const Account& account) {
    // A null result means signed in, and anything else is a challenge still to be answered. The
    // frozen clock keeps the wait from using up the token's lifetime.
    EXPECT_FALSE(Await(auth.SignIn(account.Username, account.Password), Clock::Frozen));
  }

  // Must stay above auth, which is built from it, as members are initialised in the order they are
  // declared.
  const QString clientId = Platform::Settings::Text("IdentityClientId");
  const Account ada = Cloud.AddUser();
  Auth auth{clientId};
};

TEST_F(AuthTest, SignsUpConfirmsAndSignsIn) {
  EXPECT_EQ(Await(auth.SignUp("bo@example.com", "password-1", {{"locale", "sv"}})), Medium::Email);
  // Fields without a value are sent as null and not left out, and the comparison also fixes their
  // order.
  EXPECT_EQ(Sent(),
            R"({"ClientId":"CLIENT","ClientMetadata":null,"Password":"password-1","SecretHash":null,)"
            R"("UserAttributes":[{"Name":"locale","Value":"sv"}],"Username":"bo@example.com","ValidationData":null})");
  EXPECT_EQ(Cloud.Requests().back().Header("x-amz-target"), "AWSCognitoIdentityProviderService.SignUp");
  EXPECT_EQ(Cloud.Requests().back().Header("content-type"), "application/x-amz-json-1.1");
  // This kind surfaces as the general Exception with the kind inside its message, while a wrong
  // code below has a type of its own.
  EXPECT_EQ(ErrorOf(auth.SignIn("bo@example.com", "password-1")),
            "Exception: UserNotConfirmedException: User is not confirmed.");

  EXPECT_EQ(Await(auth.ResendConfirmationCode("bo@example.com")), Medium::Email);
  EXPECT_EQ(Sent(), R"({"ClientId":"CLIENT","ClientMetadata":null,"SecretHash":null,"Username":"bo@example.com"})");
  EXPECT_TRUE(ErrorOf(auth.ConfirmSignUp("bo@example.com", "0"))
                  .startsWith("CodeMismatchException: Invalid verification code"));
  EXPECT_EQ(Sent(), R"({"ClientId":"CLIENT","ClientMetadata":null,"ConfirmationCode":"0","ForceAliasCreation":false,)"
                    R"("SecretHash":null,"UserAttributes":null,"Username":"bo@example.com"})");
  // Taken after the resend, so it is the newest code that confirms the account.
  Await(auth.ConfirmSignUp("bo@example.com", Cloud.LastCode("bo@example.com")));

  SignIn({.Username = "bo@example.com", .Password = "password-1"});
  EXPECT_EQ(Sent(),
            R"({"AuthFlow":"USER_PASSWORD_AUTH","ClientId":"CLIENT","AuthParameters":{"USERNAME":"bo@example.com",)"
            R"("PASSWORD":"password-1","REFRESH_TOKEN":null,"SECRET_HASH":null}})");
  EXPECT_EQ(Bearer(), auth.IdToken());
  // A phone number as the user name gets its code by text message, where the address above got an
  // email.
  EXPECT_EQ(Await(auth.SignUp("+46701234567", "password-1", {})), Medium::Sms);
}

TEST_F(AuthTest, ResetsAndChangesThePassword) {
  EXPECT_EQ(Await(auth.ForgotPassword(ada.Username)), Medium::Email);
  const QString code = Cloud.LastCode(ada.Username);
  Await(auth.ConfirmForgotPassword(ada.Username, "second-2", code));
  // The code is made up anew by the sandbox, so it is masked before comparing.
  EXPECT_EQ(Sent().replace(code, "CODE"),
            R"({"ClientId":"CLIENT","ClientMetadata":null,"ConfirmationCode":"CODE","Password":"second-2",)"
            R"("SecretHash":null,"UserAttributes":null,"Username":"ada@example.com"})");
  // The reset above used up the code, so a second use is refused.
  EXPECT_TRUE(ErrorOf(auth.ConfirmForgotPassword(ada.Username, "stolen-33", code)).startsWith("ExpiredCodeException"));

  // Changing a password sends the access token, so it needs a sign-in first.
  SignIn({.Username = ada.Username, .Password = "second-2"});
  Await(auth.ChangePassword("second-2", "third-33"));
  EXPECT_EQ(Sent(), R"({"AccessToken":"ACCESS","PreviousPassword":"second-2","ProposedPassword":"third-33"})");
  EXPECT_EQ(ErrorOf(auth.SignIn(ada.Username, "second-2")), "NotAuthorizedException: Incorrect username or password.");
  EXPECT_TRUE(auth.IdToken()) << "a failed sign-in keeps the tokens";
}

TEST_F(AuthTest, AnswersTheNewPasswordChallenge) {
  Cloud.AddUserWithTemporaryPassword("bo@example.com", "temporary-1");
  // A temporary password does not make the sign-in throw: it returns a challenge, and no token is
  // handed out until that is answered.
  const auto challenge = std::dynamic_pointer_cast<const Auth::NewPasswordRequiredChallenge>(
      Await(auth.SignIn("bo@example.com", "temporary-1")));
  ASSERT_TRUE(challenge);
  EXPECT_EQ(Bearer(), "");

  EXPECT_FALSE(Await(challenge->NewPassword("lasting-2")));
  // Compared only up to the session, whose value comes from the provider.
  EXPECT_TRUE(
      Sent().startsWith(R"({"ChallengeName":"NEW_PASSWORD_REQUIRED","ChallengeResponses":{"USERNAME":"bo@example.com",)"
                        R"("NEW_PASSWORD":"lasting-2"},"ClientId":"CLIENT","ClientMetadata":null,"Session":")"));
  EXPECT_TRUE(auth.RefreshToken());
}

TEST_F(AuthTest, ReadsAndWritesAttributes) {
  // The client does not stop a call without a token. It sends null and leaves the refusal to the
  // provider.
  EXPECT_EQ(ErrorOf(auth.GetUserAttributes()), "NotAuthorizedException: Invalid Access Token");
  EXPECT_EQ(Sent(), R"({"AccessToken":null})");
  SignIn(ada);
  // The result maps an attribute to where its code was sent. A birth date needs no code, so the
  // map is empty.
  EXPECT_TRUE(Await(auth.UpdateUserAttributes({{"birthdate", "1990-01-01"}})).empty());
  EXPECT_EQ(Await(auth.GetUserAttributes()).back(), (std::pair<QString, QString>("birthdate", "1990-01-01")));
  Await(auth.DeleteUserAttributes({"birthdate"}));
  EXPECT_EQ(Sent(), R"({"AccessToken":"ACCESS","UserAttributeNames":["birthdate"]})");

  const QString delivery = R"({"CodeDeliveryDetailsList":[{"AttributeName":"email","DeliveryMedium":"%1"}]})";
  Cloud.Answer("Identity.UpdateUserAttributes", 200, delivery.arg("email").toUtf8());
  EXPECT_EQ(Await(auth.UpdateUserAttributes({})).at("email"), Medium::Email);
  // An unknown medium must raise an error and not be passed off as one of the known ones.
  Cloud.Answer("Identity.UpdateUserAttributes", 200, delivery.arg("PIGEON").toUtf8());
  EXPECT_NE(ErrorOf(auth.UpdateUserAttributes({})), "");
}

TEST_F(AuthTest, TheWireClientEndsSessionsAndAccounts) {
  Identity::CognitoIDP provider("us-west-2");
  SignIn(ada);
  // Sent through a separate client, so auth still holds its tokens and learns that the session has
  // ended when it tries to renew them.
  Await(provider.GlobalSignOut({auth.AccessToken()}));
  EXPECT_EQ(ErrorOf(auth.RefreshTokens()), "NotAuthorizedException: Invalid Refresh Token");
  SignIn(ada);
  Await(provider.DeleteUser({auth.AccessToken()}));
  EXPECT_TRUE(ErrorOf(auth.ForgotPassword(ada.Username)).contains("UserNotFoundException"));
}

TEST_F(AuthTest, TheAnswerDecidesTheError) {
  // Only a client error that names the provider's kind is a refusal. Anything else leaves the outcome unknown.
  const std::tuple<int, const char*, const char*> kCases[] = {
      {200, "", ""},
      {400, R"({"__type":"UsernameExistsException","message":"m"})", "UsernameExistsException: m"},
      {400, R"({"__type":"InvalidParameterException","Message":"m"})", "InvalidParameterException: m"},
      {400, R"({"__type":"x#NotAuthorizedException","message":"m"})", "Exception: x#NotAuthorizedException: m"},
      {204, "", "ServiceFailureException: HTTP/1.1 204 No Content"},
      {500, "", "ServiceFailureException: HTTP/1.1 500 Internal Server Error"},
      {500, R"({"message":"Internal Server Error"})",
       "ServiceFailureException: HTTP/1.1 500 Internal Server Error: Internal Server Error"},
      {500, R"({"__type":"InternalErrorException","message":"m"})",
       "ServiceFailureException: HTTP/1.1 500 Internal Server Error: InternalErrorException: m"},
      {403, R"({"message":"Forbidden"})", "ServiceFailureException: HTTP/1.1 403 Forbidden: Forbidden"},
      {502, "<html>", "ServiceFailureException: HTTP/1.1 502 Bad Gateway"},
      {200, "<html>", "JsonError: Invalid JSON at byte 1."},
  };
  // Neither the status nor the body decides alone: a 500 that names a kind and a 403 that names
  // none both end as ServiceFailureException. The kind is matched as a whole, so
  // "x#NotAuthorizedException" gives the general Exception.
  for (const auto& [status, body, error] : kCases) {
    Cloud.Answer("Identity.ConfirmSignUp", status, body);
    EXPECT_EQ(ErrorOf(auth.ConfirmSignUp("a", "b")), error) << status << " " << body;
  }
}

// The backend's client and the provider's read every answer by the same rule: only a 2xx is done, only a 4xx in the
// service's own words is refused, and anything else, a redirect that is not followed with the change's own method and
// body, throttling and a page of something in front among them, is unknown. A request that was never sent is refused.
TEST_F(AuthTest, BothClientsReadEachAnswerByOneRule) {
  using enum Platform::Outcome;
  using Kind = Fault::Kind;
  const Sandbox::Response page{404, "<html>Not found</html>", {{"Content-Type", "text/html"}}};
  const QByteArray throttled = R"({"__type":"TooManyRequestsException","message":"Rate exceeded"})";
  // Gives the redirect a page that answers 200, to show that reaching it does not make the change
  // count as done.
  Cloud.Answer("/elsewhere", 200, "{}");
  const struct {
    const char* name;
    Fault fault;
    Platform::Outcome outcome;
  } kCases[] = {
      {"a success", {.Answer = {200, "{}"}}, Done},
      {"a refusal", {.Answer = {400, R"({"__type":"CodeMismatchException","message":"m"})"}}, Refused},
      {"a 307 followed with the change", {.What = Kind::RedirectBack, .Answer = {307, ""}, .Times = 1}, Done},
      {"a 302 without a place", {.What = Kind::AnswerAfter, .Answer = {302, ""}}, Unknown},
      {"a 302 to a page that is there",
       {.What = Kind::AnswerAfter, .Answer = {302, "", {{"Location", "/elsewhere"}}}},
       Unknown},
      {"a 303 to a page that is not",
       {.What = Kind::AnswerAfter, .Answer = {303, "", {{"Location", "/gone"}}}},
       Unknown},
      {"a gateway's 4xx page", {.Answer = page}, Unknown},
      {"a 429", {.Answer = {429, throttled}}, Unknown},
      {"a 500", {.What = Kind::AnswerAfter, .Answer = {500, R"({"message":"Internal server error"})"}}, Unknown},
      {"a cut answer", {.What = Kind::CutAnswer}, Unknown},
  };
  // Set when the error was caught by the provider's exception type, which the outcome alone does
  // not tell.
  bool caughtAsRefusal = false;
  const auto outcomeOf = [&](auto call) {
    // Cleared on each call, so the flag speaks only for the latest one.
    caughtAsRefusal = false;
    try {
      Await(call, Clock::Frozen);
    } catch (const Identity::Exception&) {
      caughtAsRefusal = true;
      return Platform::OutcomeOf(std::current_exception());
    } catch (...) {
      return Platform::OutcomeOf(std::current_exception());
    }
    // Reached only when nothing was thrown, which is what counts as done.
    return Done;
  };
  Cloud.Authorize(ada);
  for (const auto& [name, fault, outcome] : kCases) {
    SCOPED_TRACE(name);
    // Restored by name, so that the answer set for /elsewhere stays in place.
    Cloud.Restore("DepositCoins");
    Cloud.Restore("Identity.ForgotPassword");
    Cloud.Break("DepositCoins", fault);
    Cloud.Break("Identity.ForgotPassword", fault);
    EXPECT_EQ(outcomeOf(Api::WalletApi().DepositCoinsAsync(Services::Model::WalletInput{1}, ada.UserId)), outcome);
    EXPECT_EQ(outcomeOf(auth.ForgotPassword(ada.Username)), outcome);
    // A refusal, and only a refusal, is the provider's `Exception`.
    EXPECT_EQ(caughtAsRefusal, outcome == Refused);
  }

  // The provider's own ways to ask for a slower pace are no refusal either.
  for (const char* type : {"TooManyRequestsException", "LimitExceededException"}) {
    // By status and form these would be refusals, so it is the kind that makes them Unknown.
    Cloud.Answer("Identity.ForgotPassword", 400, QString(R"({"__type":"%1","message":"m"})").arg(type).toUtf8());
    EXPECT_EQ(outcomeOf(auth.ForgotPassword(ada.Username)), Unknown) << type;
  }

  // A header with a line break is never sent.
  Client::Configuration::Default()->AddDefaultHeader("x-api-key", "key\r\nX-Admin: 1");
  const std::size_t sent = Cloud.Requests().size();
  // Refused and not Unknown, because a request that never left cannot have changed anything.
  EXPECT_EQ(outcomeOf(Api::WalletApi().DepositCoinsAsync(Services::Model::WalletInput{1}, ada.UserId)), Refused);
  EXPECT_EQ(Cloud.Requests().size(), sent);
}

TEST_F(AuthTest, RenewsTheTokensFiveMinutesEarlyAgainAndAgain) {
  SignIn(ada);
  const Auth::Text refreshToken = auth.RefreshToken();
  // Two rounds, to show that a renewal schedules the next one counted from itself.
  for (int grants = 1; grants < 3; ++grants) {
    const QString bearer = Bearer();
    Advance(54min, 1min);
    Await(auth.GetUserAttributes(), Clock::Frozen);
    // After 54 minutes nothing is due, so the count is still that of the grants before: 1 in the
    // first round and 2 in the second.
    EXPECT_EQ(std::ssize(Cloud.Requests(kInitiateAuth)), grants);
    // Brings the token's age to 55 minutes and 1 second, just past the point of renewal.
    Advance(61s, 1s);
    ASSERT_TRUE(WaitUntil([&] { return Bearer() != bearer; }, Clock::Frozen));
  }
  // Renewals replace the id token but keep the refresh token from the sign-in.
  EXPECT_EQ(auth.RefreshToken(), refreshToken);

  Cloud.SetTokenLifetime(60s);
  SignIn(ada);
  Advance(31s, 1s);
  // Five grants are the first sign-in, its two renewals, the second sign-in and one renewal. A
  // lead of five minutes cannot fit into a lifetime of 60 seconds, yet this one is renewed after
  // about 31.
  EXPECT_TRUE(WaitUntil([&] { return auth.GrantCount() == 5; }, Clock::Frozen)) << "short-lived tokens are renewed too";
}

TEST_F(AuthTest, ARefreshThatLandsLateStoresNothing) {
  const Account bo = Cloud.AddUser("bo@example.com");
  for (const bool signsInAgain : {false, true}) {
    SignIn(ada);
    const std::size_t before = Cloud.Requests(kInitiateAuth).size();
    // Holds one request only, so that bo's sign-in on the same route gets through while the
    // renewal waits.
    Cloud.Break(kInitiateAuth, {.What = Fault::Kind::Stall, .Times = 1});
    const Task<> refresh = auth.RefreshTokens();
    // The renewal must be on its way before the user changes, or the test would not meet the late
    // answer.
    ASSERT_TRUE(Cloud.WaitForRequests(kInitiateAuth, before + 1));

    signsInAgain ? SignIn(bo) : auth.SignOut();
    // Empty in the first round, after the sign-out, and bo's token in the second.
    const Auth::Text expected = auth.IdToken();
    Cloud.Restore();
    // The late renewal has to end without an error, even though its tokens are dropped.
    Await(refresh);
    EXPECT_EQ(auth.IdToken(), expected);
    EXPECT_EQ(Bearer(), expected.value_or(""));
    EXPECT_EQ(expected.has_value(), signsInAgain);
  }
}

TEST_F(AuthTest, TokensCanBeReadFromAnotherThread) {
  // The thread is asked to stop and joined when the reader goes out of scope, before the fixture
  // it reads from is torn down.
  const std::jthread reader([this, configuration = Client::Configuration::Default()](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      for (const QString& token : {auth.IdToken().value_or(""), configuration->AccessToken()}) {
        // The sandbox's tokens have 48 characters, so another length would mean a read in the
        // middle of a change.
        EXPECT_TRUE(token.isEmpty() || token.size() == 48);
      }
      std::this_thread::yield();
    }
  });
  // Each round stores tokens and clears them again, so the reader meets both changes.
  for (int round = 0; round < SoakCount(10); ++round) {
    Await(auth.RefreshTokens(ada.RefreshToken));
    auth.SignOut();
  }
}

}  // namespace
}  // namespace Kivos::Services
