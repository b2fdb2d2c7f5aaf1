#include "console/program.h"

#include "backend/api/asset_api.h"
#include "backend/api/avatar_api.h"
#include "backend/api/user_api.h"
#include "backend/api/wallet_api.h"

namespace simple_test {
namespace {

using namespace Kivos;
using namespace Kivos::Services;

constexpr const char* kClientId = "ATELIX_CLIENT_ID";
constexpr const char* kApiKey = "ATELIX_API_KEY";
constexpr const char* kLoginAccount = "ATELIX_LOGIN_ACCOUNT";
constexpr const char* kLoginPassword = "ATELIX_LOGIN_PASSWORD";
constexpr const char* kSignUpAccount = "ATELIX_SIGNUP_ACCOUNT";
constexpr const char* kSignUpPassword = "ATELIX_SIGNUP_PASSWORD";
constexpr const char* kSignUpPhone = "ATELIX_SIGNUP_PHONE";

constexpr const char* kAvatarDefinition =
    R"({"BodyTypeLabel":"female","Clothes":["underwearBottom - 0001 - base_skin0000",)"
    R"("underwearTop - 0003 - bra_skin0000","jacket - 0027 - floralGreenTessaro_skin0000"],"FaceBlendshapes":[],)"
    R"("EyeColor":"EyeColor_DarkBrown","HairColor":"HairColor_Blonde","SkinColor":"skinColor_v0001"})";

QString Setting(const char* name) {
  return qEnvironmentVariable(name);
}

std::vector<const char*> SettingsOf(const QString& flow) {
  if (flow == "sign-up") return {kClientId, kSignUpAccount, kSignUpPassword, kSignUpPhone};
  if (flow == "forgot-password") return {kClientId, kSignUpAccount, kSignUpPassword};
  return {kClientId, kApiKey, kLoginAccount, kLoginPassword};
}

template <class T>
std::vector<T> OrEmpty(std::optional<std::vector<T>> list) {
  return std::move(list).value_or(std::vector<T>());
}

}  // namespace

void Program::Check(const QString& flow) {
  if (!flow.isEmpty() && !Flows().contains(flow)) {
    throw Error(QString("Unknown flow '%1': use one of %2.").arg(flow, Flows().join(", ")));
  }
  QStringList missing;
  for (const char* name : SettingsOf(flow)) {
    if (Setting(name).isEmpty()) missing << name;
  }
  if (!missing.isEmpty()) throw Error("Missing from the environment: " + missing.join(", "));
}

Task<int> Program::Main(QString flow) {
  try {
    co_await RunFlow(flow);
    co_return exitCode_;
  } catch (const std::exception& error) {
    Print(QString("%1:\n   %2").arg(TypeNameOf(error), MessageOf(error)));
    co_return 1;
  }
}

Task<> Program::RunFlow(QString flow) {
  if (flow == "sign-up") co_return co_await SignUpNewUser();
  if (flow == "forgot-password") co_return co_await ForgottenPassword();

  co_await LogInExistingUser();
  Client::Configuration::Default()->AddDefaultHeader("x-api-key", Setting(kApiKey));
  const std::optional<Model::User> user = co_await UserApiTest();
  if (flow.isEmpty()) co_return co_await AssetApiTest();

  if (!user || !user->UserId) throw Error("No user is visible to this account.");
  co_await (flow == "avatar" ? AvatarApiTest(*user->UserId) : WalletApiTest(*user->UserId));
}

Task<> Program::SignUpNewUser() {
  Auth auth(Setting(kClientId));
  const QString account = Setting(kSignUpAccount);
  const auto medium =
      co_await auth.SignUp(account, Setting(kSignUpPassword), {{"phone_number", Setting(kSignUpPhone)}});
  co_await Confirm(medium, [&](const QString& code) { return auth.ConfirmSignUp(account, code); });
}

Task<> Program::ForgottenPassword() {
  Auth auth(Setting(kClientId));
  const QString account = Setting(kSignUpAccount);
  const auto medium = co_await auth.ForgotPassword(account);
  co_await Confirm(
      medium, [&](const QString& code) { return auth.ConfirmForgotPassword(account, Setting(kSignUpPassword), code); });
}

Task<> Program::Confirm(Auth::ConfirmationDeliveryMedium medium, std::function<Task<>(const QString& code)> confirm) {
  if (medium == Auth::ConfirmationDeliveryMedium::Sms) Print("Confirmation code sent via SMS");
  if (medium == Auth::ConfirmationDeliveryMedium::Email) Print("Confirmation code sent via email");
  while (true) {
    Print("Enter the confirmation code");
    QString code;
    if (!in_.readLineInto(&code)) throw Error("The input ended before a code was accepted.");
    try {
      co_return co_await confirm(code.trimmed());
    } catch (const Identity::CodeMismatchException& error) {
      Print(error.Message());
    }
  }
}

Task<> Program::LogInExistingUser() {
  Auth auth(Setting(kClientId));
  const Auth::ChallengePtr challenge = co_await auth.SignIn(Setting(kLoginAccount), Setting(kLoginPassword));
  if (const auto newPassword = std::dynamic_pointer_cast<const Auth::NewPasswordRequiredChallenge>(challenge)) {
    co_await newPassword->NewPassword(Setting(kLoginPassword));
  }
  if (!auth.IdToken()) throw Error("The identity provider gave no tokens.");
  Print("Logged in: ");

  for (const auto& [name, value] : co_await auth.GetUserAttributes()) Print(QString("[%1, %2]").arg(name, value));
  for (const auto& [name, medium] : co_await auth.UpdateUserAttributes({{"birthdate", "1990-01-01"}})) {
    Print(QString("[%1, %2]").arg(name, NameOf(medium)));
  }
  co_await auth.DeleteUserAttributes({"birthdate"});
}

Task<std::optional<Model::User>> Program::UserApiTest() {
  const std::vector<Model::User> users = OrEmpty(co_await Api::UserApi().GetUsersAsync());
  for (const Model::User& user : users) Print("Visible user: " + user.ToString());
  co_return users.empty() ? std::nullopt : std::optional(users.front());
}

Task<> Program::AvatarApiTest(QString userId) {
  const Api::AvatarApi api;
  const std::vector<Model::Avatar> avatars = OrEmpty(co_await api.GetRuzodudAsync());
  if (avatars.empty()) co_return;
  Model::Avatar avatar = avatars.front();
  avatar.Gender = Model::Avatar::GenderEnum::Female;
  avatar.Definition = kAvatarDefinition;
  co_await api.UpdateAvatarAsync(avatar, avatar.AvatarId, userId);
}

Task<> Program::AssetApiTest() {
  const std::vector<Model::Asset> assets =
      OrEmpty(co_await Api::AssetApi().GetAssetsByFilterAsync({}, {}, {}, {}, {}, "master", "store", "KivosRuzodud"));
  Print("List of assets:");
  for (const Model::Asset& asset : assets) Print(asset.ToString());
}

Task<> Program::WalletApiTest(QString userId) {
  try {
    Print(Json::TextOf(co_await Api::WalletApi().GetWalletAsync(userId)));
  } catch (const Client::ApiException& error) {
    Print(TypeNameOf(error) + ": " + error.Message());
    exitCode_ = 1;
  }
}

}  // namespace simple_test
