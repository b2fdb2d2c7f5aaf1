#include "platform/process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/eventfd.h>

#include "platform/error.h"
#include "platform/log.h"

namespace Kivos::Platform {

void QuitOnTerminationSignals() {
  // A signal handler may do next to nothing, so it only pokes a descriptor that the event loop watches.
  static const int poke = eventfd(0, EFD_CLOEXEC);
  auto* notifier = new QSocketNotifier(poke, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
    notifier->setEnabled(false);
    QCoreApplication::exit(0);
  });
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { eventfd_write(poke, 1); });
}

void ParseArguments(QCommandLineParser& parser, int argc, char** argv) {
  parser.addOption({{"h", "help"}, "Shows this help."});
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (!parser.parse(arguments)) throw Error(parser.errorText());
  if (!parser.isSet("help")) return;

  // Without an application object Qt does not know the program's name.
  const QString help = parser.helpText().replace("<executable_name>", QFileInfo(arguments.first()).fileName());
  std::fputs(qPrintable(help), stdout);
  std::exit(0);
}

int RunProgram(const char* program, const std::function<int()>& body) {
  qSetMessagePattern("%{time hh:mm:ss.zzz} %{if-warning}warning: %{endif}%{if-critical}error: %{endif}%{message}");
  try {
    return body();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(Escaped(MessageOf(error))));
    return 1;
  }
}

}  // namespace Kivos::Platform
