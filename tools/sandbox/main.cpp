/*
 * Runs the sandbox as a console program. The command line becomes an `Options`, a `Sandbox` starts
 * from it, and one account is added for the mock login, whose id and refresh token go into the
 * settings file beside the sandbox's own settings. The event loop then keeps the process up until
 * it is told to quit, while requests are served on the sandbox's thread.
 */
#include <QCoreApplication>
#include <QUuid>
#include <cstdio>

#include "platform/error.h"
#include "platform/process.h"
#include "sandbox/sandbox.h"

namespace Kivos::Sandbox {
namespace {

void Print(const QString& line) {
  std::puts(qPrintable(line));
  // Without the flush, a reader at the other end of a pipe would see nothing until the buffer
  // fills.
  std::fflush(stdout);
}

Options ParseOptions(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Stands in on loopback for the identity provider, the backend and the content host.");
  parser.addOptions({
      {"data-dir", "Where accounts are kept, and settings.json and inbox.jsonl are written.", "DIR"},
      {"port", "The port to listen on; by default a free one.", "N", "0"},
      {"content", "The content pack to serve.", "DIR"},
  });
  Platform::ParseArguments(parser, argc, argv);
  if (!parser.positionalArguments().isEmpty())
    throw Error("Unexpected argument " + parser.positionalArguments().first());
  if (parser.value("data-dir").isEmpty()) throw Error("--data-dir is required.");
  bool isPort = false;
  // `toUShort` reports failure for text, negative numbers and anything above 65535, so "70000" is
  // refused and does not wrap to 4464.
  const quint16 port = parser.value("port").toUShort(&isPort);
  if (!isPort) throw Error("--port takes a number from 0 to 65535.");
  return {.DataDir = parser.value("data-dir"),
          .ContentDir = parser.value("content"),
          .Port = port,
          .OnCode = [](const QString& to, const QString& code) {
            Print(QString("Confirmation code for %1: %2").arg(to, code));
          }};
}

int Run(int argc, char** argv) {
  Platform::QuitOnTerminationSignals();
  const Options options = ParseOptions(argc, argv);
  const QCoreApplication application(argc, argv);

  Sandbox sandbox(options);
  // The user whom the mock login hands over, as a host app would. Nobody knows the password.
  const Account guest = sandbox.AddUser("host-user@example.com", QUuid::createUuid().toString());
  // With a data folder that was used before, the account already exists: it keeps its id and gets
  // a new refresh token, so the file has to be written again on each start.
  const QString settings =
      sandbox.WriteSettings({{"MockLoginUserId", guest.UserId}, {"MockLoginRefreshToken", guest.RefreshToken}});
  Print(QString("The sandbox listens on %1; its settings are in %2").arg(sandbox.Url(), settings));
  return QCoreApplication::exec();
}

}  // namespace
}  // namespace Kivos::Sandbox

int main(int argc, char** argv) {
  return Kivos::Platform::RunProgram("kivos-sandbox", [&] { return Kivos::Sandbox::Run(argc, argv); });
}
