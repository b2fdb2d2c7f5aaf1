#pragma once

#include <QTextStream>

#include "backend/model/user.h"
#include "services/identity/auth.h"

namespace simple_test {

/// A developer's console for the identity provider and the backend. Accounts and keys come from the
/// environment; codes are read from standard input, and everything is written to standard output.
class Program : public QObject {
 public:
  /// The flows that `Main` takes, beside "" for the default one.
  static QStringList Flows() { return {"sign-up", "forgot-password", "avatar", "wallet"}; }

  /// Throws `Error` when `flow` is unknown or the environment lacks a value that it needs.
  static void Check(const QString& flow);

  /// Runs the flow and gives the exit code. A failure is printed.
  Kivos::Task<int> Main(QString flow);

  Kivos::Task<> SignUpNewUser();
  Kivos::Task<> ForgottenPassword();
  Kivos::Task<> LogInExistingUser();
  /// Gives the first visible user.
  Kivos::Task<std::optional<Kivos::Services::Model::User>> UserApiTest();
  Kivos::Task<> AvatarApiTest(QString userId);
  Kivos::Task<> AssetApiTest();
  Kivos::Task<> WalletApiTest(QString userId);

 private:
  Kivos::Task<> RunFlow(QString flow);
  /// Says where the code went, then asks for it until `confirm` accepts one.
  Kivos::Task<> Confirm(Kivos::Services::Auth::ConfirmationDeliveryMedium medium,
                        std::function<Kivos::Task<>(const QString& code)> confirm);
  void Print(const QString& line) { out_ << line << Qt::endl; }

  QTextStream in_{stdin};
  QTextStream out_{stdout};
  int exitCode_ = 0;
};

}  // namespace simple_test
