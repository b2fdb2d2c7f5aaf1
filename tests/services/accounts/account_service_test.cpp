#include "services/accounts/account_service.h"

#include <iostream>

#include "backend/client/configuration.h"
#include "platform/settings.h"
#include "support/errors.h"
#include "support/sign_in.h"

namespace Kivos::Services {
namespace {

using namespace Testing;

class Accounts : public SandboxTest {
 protected:
  static QString SentKey() { return Client::Configuration::Default()->DefaultHeader().at("x-api-key"); }

  const Account ada = Cloud.AddUser();
  AccountService& accounts = Context().Install<AccountService>();
};

TEST_F(Accounts, RefusalsBecomeTextsAndLogLinesWithoutSecrets) {
  const QString secret = "s3cret-s3cret";
  accounts.SetRefreshToken(secret);
  const auto signUp = Await(accounts.SignUp(ada.Username, secret));
  EXPECT_EQ(signUp.code, 0);
  EXPECT_EQ(signUp.message, "An account with the given email already exists.");
  EXPECT_EQ(Await(accounts.SignIn(ada.Username, secret)), "Incorrect username or password.");
  for (const Task<QString>& call :
       {accounts.ConfirmSignUp("nobody@example.com", secret), accounts.ResendConfirmationCode(ada.Username),
        accounts.SaveBirthdate("1990-01-01"), accounts.ForgotPassword("nobody@example.com"),
        accounts.ConfirmForgotPassword(ada.Username, secret, secret), accounts.ChangePassword(secret, secret),
        accounts.CreateNewPassword(ada.Username, secret, secret), accounts.RefreshTokens()}) {
    EXPECT_NE(Await(call), "");
  }

  QStringList prefixes;
  for (const QString& line : Log.Errors())
    prefixes << line.section("\\n", 0, 0);  // A message is one line, its breaks escaped.
  EXPECT_THAT(prefixes, testing::UnorderedElementsAre("Sign Up Exception handled ", "Sign In Exception",
                                                      "Confirm Sign Up Exception handled ",
                                                      "Resend Confirmation Code Exception handled ",
                                                      "Saving birthdate Exception", "Forgot Password Exception",
                                                      "Confirm Forgot Password Exception", "Refresh Tokens Exception"));
  EXPECT_FALSE(Log.Contains(secret));
  EXPECT_FALSE(Log.Contains(ada.Username));
  EXPECT_EQ(Await(accounts.SignUp("bo@example.com", secret)).code, 2);
}

TEST_F(Accounts, ABrokenAnswerFailsTheTaskAndQuotesNoToken) {
  Cloud.Break("Identity.InitiateAuth", {Fault::Kind::CutAnswer});
  EXPECT_EQ(
      ErrorOf(accounts.SignIn(ada.Username, ada.Password)),
      "HttpError: The connection to 127.0.0.1 closed before the whole answer, and the request was not sent again.");
  Cloud.Answer("Identity.InitiateAuth", 200, R"({"AuthenticationResult":{"IdToken":"s3cret)");
  EXPECT_EQ(ErrorOf(accounts.SignIn(ada.Username, ada.Password)), "JsonError: Invalid JSON at byte 43.");
  EXPECT_TRUE(Log.Messages().isEmpty());
}

TEST_F(Accounts, ASignInWithoutTokensIsNoSuccess) {
  SignIn(ada);
  const AccountService::Text token = accounts.RefreshToken();
  ASSERT_TRUE(token);
  Cloud.AddUserWithTemporaryPassword("bo@example.com", "temporary-1");
  EXPECT_EQ(Await(accounts.SignIn("bo@example.com", "temporary-1")),
            "This account needs a new password before you can sign in.");
  Cloud.Break("Identity.InitiateAuth", {.Answer = {200, R"({"ChallengeName":"SMS_MFA"})"}, .Times = 1});
  EXPECT_NE(Await(accounts.SignIn("bo@example.com", "temporary-1")), "");
  EXPECT_EQ(accounts.RefreshToken(), token);

  EXPECT_EQ(Await(accounts.CreateNewPassword("bo@example.com", "temporary-1", "lasting-2")), "");
  EXPECT_EQ(Await(accounts.CreateNewPassword("bo@example.com", "lasting-2", "another-3")),
            "Error: Unrecognized Password Challenge");
}

TEST_F(Accounts, ANewPasswordWhoseAnswerWasLostIsFoundByASignIn) {
  for (const Fault::Kind lost : {Fault::Kind::CutAnswer, Fault::Kind::AnswerAfter}) {
    const QString name = lost == Fault::Kind::CutAnswer ? "bo@example.com" : "cy@example.com";
    Cloud.AddUserWithTemporaryPassword(name, "temporary-1");
    Cloud.Break("Identity.RespondToAuthChallenge", {.What = lost, .Answer = {504, ""}, .Times = 1});
    EXPECT_EQ(Await(accounts.CreateNewPassword(name, "temporary-1", "lasting-2")), "");
    EXPECT_TRUE(accounts.AuthClient().IdToken());
    // A second try, as after a check that failed too: the old password is refused, and the new one signs in.
    EXPECT_EQ(Await(accounts.CreateNewPassword(name, "temporary-1", "lasting-2")), "");
  }
  EXPECT_EQ(Cloud.Requests("Identity.RespondToAuthChallenge").size(), 2u);
  EXPECT_EQ(Await(accounts.CreateNewPassword("bo@example.com", "temporary-1", "wrong-3")),
            "Incorrect username or password.");
}

// A check that is throttled or fails tells nothing either way: a reset whose answer was lost stays unknown, and is
// never taken for not made; once the provider answers, the next try finds it made.
TEST_F(Accounts, AResetThatACheckCannotSettleStaysUnknown) {
  const Fault kChecks[] = {
      {.Answer = {400, R"({"__type":"TooManyRequestsException","message":"Rate exceeded"})"}},
      {.Answer = {429, R"({"message":"Too Many Requests"})"}},
      {.Answer = {503, ""}},
  };
  int round = 0;
  for (const Fault& check : kChecks) {
    SCOPED_TRACE(check.Answer.Body.toStdString());
    const QString password = QString("temporary-%1").arg(++round);
    ASSERT_EQ(Await(accounts.ForgotPassword(ada.Username)), "");
    const QString code = Cloud.LastCode(ada.Username);
    Cloud.Break("Identity.ConfirmForgotPassword", {.What = Fault::Kind::AnswerAfter, .Answer = {504, ""}, .Times = 1});
    Cloud.Break("Identity.InitiateAuth", check);
    EXPECT_THAT(ErrorOf(accounts.ConfirmForgotPassword(ada.Username, password, code)).toStdString(),
                testing::StartsWith("ServiceFailureException"));
    // Tried again: the code was spent by the reset that was made.
    EXPECT_THAT(ErrorOf(accounts.ConfirmForgotPassword(ada.Username, password, code)).toStdString(),
                testing::StartsWith("ServiceFailureException"));
    Cloud.Restore("Identity.InitiateAuth");
    EXPECT_EQ(Await(accounts.ConfirmForgotPassword(ada.Username, password, code)), "");
  }
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmForgotPassword").size(), 3U * std::size(kChecks));
}

// A sign-up whose answer was lost is tried again by asking the provider first, never by sending it again: a check that
// cannot tell fails the try, and the account found waiting for its code is taken up with a new code.
TEST_F(Accounts, ALostSignUpIsSettledByAskingTheProvider) {
  const QString kName = "dee@example.com";
  const QString kSecret = "correct-horse-9";
  Cloud.Break("Identity.SignUp", {.What = Fault::Kind::AnswerAfter, .Answer = {504, ""}, .Times = 1});
  EXPECT_THAT(ErrorOf(accounts.SignUp(kName, kSecret, {{"email", kName}})).toStdString(),
              testing::StartsWith("ServiceFailureException"));
  Cloud.Break("Identity.InitiateAuth", {.Answer = {503, ""}});
  EXPECT_THAT(ErrorOf(accounts.SignUp(kName, kSecret, {{"email", kName}})).toStdString(),
              testing::StartsWith("ServiceFailureException"));
  Cloud.Restore("Identity.InitiateAuth");
  EXPECT_EQ(Await(accounts.SignUp(kName, kSecret, {{"email", kName}})).message, "");
  EXPECT_EQ(Cloud.Requests("Identity.SignUp").size(), 1U);
  EXPECT_EQ(Cloud.Requests("Identity.ResendConfirmationCode").size(), 1U);

  // One that was not made is sent once more when the provider shows no such account.
  Cloud.Break("Identity.SignUp", {.What = Fault::Kind::Drop, .Times = 1});
  EXPECT_FALSE(ErrorOf(accounts.SignUp("eve@example.com", kSecret, {{"email", "eve@example.com"}})).isEmpty());
  EXPECT_EQ(Await(accounts.SignUp("eve@example.com", kSecret, {{"email", "eve@example.com"}})).message, "");
  EXPECT_EQ(Cloud.Requests("Identity.SignUp").size(), 3U);
  EXPECT_THAT(Cloud.Usernames(), testing::Contains("eve@example.com"));
}

// Each password change, its first request hit once by each kind of answer, tried again as a user would until it reads
// as made. It must end with the new password the account's, sent as often as the hit explains, and never read as made
// while it was not. Each row is printed for the record.
TEST_F(Accounts, EachPasswordChangeEndsMadeOnceWhateverItsFirstAnswer) {
  using Kind = Fault::Kind;
  const QByteArray refused = R"({"__type":"InvalidParameterException","message":"Please try again."})";
  const QByteArray throttled = R"({"__type":"TooManyRequestsException","message":"Rate exceeded"})";
  const struct {
    const char* name;
    Fault hit;
    bool done;  ///< Whether the hit request did the job.
  } kHits[] = {
      {"2xx", {.Answer = {200, "{}"}, .Times = 0}, true},
      {"3xx followed (307 back)", {.What = Kind::RedirectBack, .Answer = {307, {}}, .Times = 1}, true},
      {"3xx not followed (302 after the work)", {.What = Kind::AnswerAfter, .Answer = {302, {}}, .Times = 1}, true},
      {"3xx not followed (303 after, to nothing)",
       {.What = Kind::AnswerAfter, .Answer = {303, {}, {{"Location", "/gone"}}}, .Times = 1},
       true},
      {"3xx not followed (302, undone)", {.Answer = {302, {}}, .Times = 1}, false},
      {"4xx (refused)", {.Answer = {400, refused}, .Times = 1}, false},
      {"429", {.Answer = {429, throttled}, .Times = 1}, false},
      {"5xx (504 after the work)", {.What = Kind::AnswerAfter, .Answer = kGatewayTimeOut, .Times = 1}, true},
      {"cut (answer cut)", {.What = Kind::CutAnswer, .Times = 1}, true},
      {"cut (answer dropped)", {.What = Kind::DropAnswer, .Times = 1}, true},
      {"cut (before the work)", {.What = Kind::Drop, .Times = 1}, false},
  };
  enum class Change { Reset, Challenge, Change };
  const std::pair<Change, const char*> kChanges[] = {{Change::Reset, "Identity.ConfirmForgotPassword"},
                                                     {Change::Challenge, "Identity.RespondToAuthChallenge"},
                                                     {Change::Change, "Identity.ChangePassword"}};
  int row = 0;
  for (const auto& [change, route] : kChanges) {
    for (const auto& [name, hit, done] : kHits) {
      SCOPED_TRACE(testing::Message() << route << " " << name);
      const QString user = QString("user%1@example.com").arg(++row);
      const QString before = "password-old-1";
      const QString after = "password-new-2";
      QString code;
      if (change == Change::Challenge) {
        Cloud.AddUserWithTemporaryPassword(user, before);
      } else {
        Cloud.AddUser(user, before);
      }
      if (change == Change::Reset) {
        ASSERT_EQ(Await(accounts.ForgotPassword(user)), "");
        code = Cloud.LastCode(user);
      }
      if (change == Change::Change) ASSERT_EQ(Await(accounts.SignIn(user, before)), "");
      const std::size_t sentBefore = Cloud.Requests(route).size();
      Cloud.Break(route, hit);
      const auto attempt = [&] {
        if (change == Change::Reset) return accounts.ConfirmForgotPassword(user, after, code);
        if (change == Change::Challenge) return accounts.CreateNewPassword(user, before, after);
        return accounts.ChangePassword(before, after);
      };
      QStringList results;
      for (int tries = 0; tries < 3 && (results.isEmpty() || !results.back().isEmpty()); ++tries) {
        const Task<QString> call = attempt();
        const QString error = ErrorOf(call);
        results << (error.isEmpty() ? call.Result() : error.section(':', 0, 0));
      }
      Cloud.Restore(route);
      const bool holds = Await(accounts.AuthClient().CheckPassword(user, after)) == Auth::PasswordCheck::Holds;
      const std::size_t sent = Cloud.Requests(route).size() - sentBefore;
      std::cout << "PASSWORD-ROW | " << route << " | " << name << " | " << results.join(" / ").toStdString()
                << " | sent " << sent << " | new password " << (holds ? "holds" : "does not hold") << "\n";
      EXPECT_TRUE(holds) << results.join(" / ").toStdString();
      // A plain change tried again after a lost answer is refused, as the old password is gone: the create-password
      // page settles it by signing in with the new one.
      if (change == Change::Change && done && hit.Times != 0 && hit.What != Kind::RedirectBack) continue;
      EXPECT_EQ(results.back(), "") << "made at last";
      const std::size_t followed = hit.What == Kind::RedirectBack ? 1 : 0;
      EXPECT_EQ(sent, (hit.Times == 0 || done ? 1U : 2U) + followed) << "sent as often as the hit explains";
    }
  }
}

TEST_F(Accounts, OnlyAnAnswerIsRememberedAsTheUserId) {
  EXPECT_EQ(Await(accounts.GetUserId()), "");
  EXPECT_TRUE(Log.Contains("GetUsersAsync: Error calling GetUsers: 401"));
  EXPECT_FALSE(accounts.IsUserSignedIn());

  // Nobody in the list is no user id either, so the next call asks again.
  for (const char* users : {"[]", R"([{"username":"no id"}])"}) {
    Cloud.Answer("GetUsers", 200, users);
    EXPECT_EQ(Await(accounts.GetUserId()), "");
    EXPECT_EQ(accounts.KivosUserId(), std::nullopt);
    EXPECT_FALSE(accounts.IsUserSignedIn());
  }
  EXPECT_EQ(Cloud.Requests("GetUsers").size(), 3U);

  Cloud.Restore();
  SignIn(ada);
  SignIn(Cloud.AddUser("bo@example.com"));  // Each checks that the id is the new user's.
}

TEST_F(Accounts, ALookupThatLandsLateDoesNotNameTheNextUser) {
  const Account bo = Cloud.AddUser("bo@example.com");
  ASSERT_EQ(Await(accounts.SignIn(ada.Username, ada.Password)), "");
  Cloud.Break("GetUsers", {.What = Sandbox::Fault::Kind::Stall, .Times = 1});
  const Task<QString> lookup = accounts.GetUserId();
  ASSERT_TRUE(Cloud.WaitForRequests("GetUsers", 1));

  ASSERT_EQ(Await(accounts.SignIn(bo.Username, bo.Password)), "");
  Cloud.Restore();
  Await(lookup);
  EXPECT_EQ(Await(accounts.GetUserId()), bo.UserId);
}

TEST_F(Accounts, AHostsUserIsTakenOverOnlyWithAGoodToken) {
  EXPECT_EQ(SentKey(), Platform::Settings::Text("ApiKey"));
  EXPECT_FALSE(Await(accounts.Load(ada.UserId, "stale", "host-key")));
  EXPECT_FALSE(accounts.IsUserSignedIn());
  EXPECT_EQ(SentKey(), "host-key");

  EXPECT_TRUE(Await(accounts.Load(ada.UserId, ada.RefreshToken, {})));
  EXPECT_EQ(SentKey(), Platform::Settings::Text("PlaceholderApiKey"));
  EXPECT_TRUE(accounts.HasSDKPartnerProvidedUserId());
  EXPECT_EQ(accounts.KivosUserId(), ada.UserId) << "the wallet acts for this id";
  EXPECT_EQ(Await(accounts.GetUserId()), ada.UserId);
  EXPECT_TRUE(Cloud.Requests("GetUsers").empty());
}

}  // namespace
}  // namespace Kivos::Services
