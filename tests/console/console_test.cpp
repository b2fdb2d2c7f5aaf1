/*
 * Runs the console program as a child process against the sandbox's cloud and checks its exit code
 * and its text as one string. The fixture's constructor fills an environment with accounts and
 * keys, which a test may change with `Set` before the process starts. `Start` then launches one
 * flow, and `Finish` feeds it input and collects the result; `Run` joins the two for flows that
 * need no answer.
 */
#include "support/child_process.h"
#include "support/test_sandbox.h"

namespace Kivos::Testing {
namespace {

using testing::HasSubstr;

class Console : public SandboxTest {
 protected:
  Console() {
    Set("CLIENT_ID", Cloud.Settings().value("IdentityClientId").toString());
    Set("API_KEY", Cloud.Settings().value("ApiKey").toString());
    Set("LOGIN_ACCOUNT", "ada@example.com");
    Set("LOGIN_PASSWORD", "temporary1");
    Set("SIGNUP_ACCOUNT", "bo@example.com");
    Set("SIGNUP_PASSWORD", "fourteen-chars");
    Set("SIGNUP_PHONE", phone);
  }

  void Set(const QString& name, const QString& value) { environment.insert("ATELIX_" + name, value); }

  // The environment is handed over here, so a later `Set` reaches the next process alone.
  // `emplace` destroys the `ChildProcess` of the run before, which lets one test call `Run`
  // several times.
  void Start(const QStringList& flow) {
    process.emplace("kivos-console", QStringList{"--settings", Cloud.WriteSettings()} + flow, environment);
  }

  /// Ends the input and gives the exit code and all that was printed.
  std::string Finish(const QString& input = {}) {
    process->Write(input.toUtf8());
    // A flow that asks for a code reads until its input ends; with the input left open, the wait
    // below could last for ever.
    process->CloseInput();
    const int code = process->WaitForExit();
    return std::to_string(code) + ": " + process->Output().toStdString();
  }

  std::string Run(const QStringList& flow = {}) {
    Start(flow);
    return Finish();
  }

  const QString phone = "+46701234567";
  const Account ada = Cloud.AddUserWithTemporaryPassword("ada@example.com", "temporary1");
  // Starts from the test's own environment, so the child keeps what the system set there.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  std::optional<ChildProcess> process;
};

TEST_F(Console, SignsInThenListsUsersAndAssets) {
  Cloud.SetStore(R"([{"name":"hat","rarity":"very_rare"}])");
  const std::string output = Run();
  EXPECT_THAT(output, testing::StartsWith("0: Logged in: \n[sub, " + ada.UserId.toStdString() +
                                          "]\n[email, ada@example.com]\nVisible user: class User {\n"));
  EXPECT_THAT(output, HasSubstr("List of assets:\nclass Asset {\n"));
  // The store's "very_rare" comes out as "Veryrare": the underscore goes and just the first letter
  // is a capital.
  EXPECT_THAT(output, HasSubstr("  Rarity: Veryrare\n"));
  EXPECT_EQ(Cloud.Requests("Identity.DeleteUserAttributes").size(), 1U);
}

TEST_F(Console, WritesTheAvatarAndReadsTheWallet) {
  Cloud.AddAvatar(ada.UserId, "male", "{}");
  EXPECT_EQ(Run({"avatar"})[0], '0');
  // The account began with a male avatar, so a female one in first place shows that the run wrote
  // it.
  EXPECT_TRUE(Cloud.AvatarDefinitions(ada.UserId)
                  .at(0)
                  .startsWith(R"({"BodyTypeLabel":"female","Clothes":["underwearBottom - 0001)"));
  EXPECT_THAT(Run({"wallet"}), HasSubstr("  Coins: 500\n"));
  Cloud.Fail("GetWallet");
  EXPECT_THAT(Run({"wallet"}),
              testing::AllOf(testing::StartsWith("1: "), HasSubstr("ApiException: Error calling GetWallet: 500")));
}

TEST_F(Console, AsksForACodeUntilOneIsRightOrTheInputEnds) {
  Start({"sign-up"});
  // The code exists once the sign-up request has arrived. `LastCode` is read while the argument of
  // `Finish` is built, so the wait has to come first.
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.SignUp"));
  EXPECT_EQ(Finish("000000\n" + Cloud.LastCode(phone) + "\n"),
            "0: Confirmation code sent via SMS\nEnter the confirmation code\n"
            "Invalid verification code provided, please try again.\nEnter the confirmation code\n");

  // `Run` gives no input, so the first prompt already meets its end: one prompt, then exit code 1.
  EXPECT_EQ(Run({"forgot-password"}),
            "1: Confirmation code sent via SMS\nEnter the confirmation code\nError:\n   The input ended before a code "
            "was accepted.\n");
}

// Under a sanitizer the symbolizer that matches leaks against the suppressions at exit once added its complaint about
// the stack's mapping to what the console printed, and this suite failed on a line that the program never wrote.
TEST(ChildOutput, LeavesOutTheSymbolizersComplaintsAndNothingElse) {
  // The second line has the form of the symbolizer's complaint and goes to the error stream. The
  // third holds the same words in another order and has to survive.
  ChildProcess child("/bin/sh",
                     {"-c",
                      "echo one; echo \"/usr/bin/llvm-symbolizer-19: error: '[stack]': No such file or directory\" >&2;"
                      " echo 'two: error: llvm-symbolizer'"},
                     QProcessEnvironment::systemEnvironment());
  EXPECT_EQ(child.WaitForExit(), 0);
  EXPECT_EQ(child.Output(), "one\ntwo: error: llvm-symbolizer\n");
}

TEST_F(Console, AFailureIsNamedAndExitsNonZero) {
  // The settings pile up over the three runs. The last one reports the unknown flow although the
  // key is still missing, so the flow's name is checked before the environment.
  Set("LOGIN_PASSWORD", "wrong");
  EXPECT_EQ(Run(), "1: NotAuthorizedException:\n   Incorrect username or password.\n");
  Set("API_KEY", "");
  EXPECT_EQ(Run(), "1: kivos-console: Missing from the environment: ATELIX_API_KEY\n");
  EXPECT_THAT(Run({"dance"}), HasSubstr("1: kivos-console: Unknown flow 'dance'"));
}

}  // namespace
}  // namespace Kivos::Testing
