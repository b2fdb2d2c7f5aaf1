#include "platform/process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/error.h"
#include "platform/log.h"

namespace Kivos::Platform {
namespace {

sigset_t TerminationSignals() {
  sigset_t terminating;
  sigemptyset(&terminating);
  sigaddset(&terminating, SIGTERM);
  sigaddset(&terminating, SIGINT);
  return terminating;
}

int terminationSignals = -1;

void QuitOnTerminationSignal() {
  auto* notifier = new QSocketNotifier(terminationSignals, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
    signalfd_siginfo taken{};
    while (read(terminationSignals, &taken, sizeof taken) == sizeof taken) {
    }
    QCoreApplication::exit(0);
  });
}

}  // namespace

void QuitOnTerminationSignals() {
  if (terminationSignals >= 0) return;
  // No thread takes the two signals: the kernel keeps them pending for the event loop, which reads them from a
  // descriptor. With a handler, the kernel hands a signal to any other thread whenever the main one has it blocked, as
  // it does while it starts a thread; and the thread sanitizer holds a signal that lands on a thread waiting inside a
  // library until that thread next wakes, which for an idle server can be long after.
  const sigset_t terminating = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &terminating, nullptr);
  // A default action, unlike an inherited "ignore", leaves a blocked signal pending.
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, SIG_DFL);
  // Qt unblocks every signal in a program that it starts.
  terminationSignals = signalfd(-1, &terminating, SFD_NONBLOCK | SFD_CLOEXEC);
  if (terminationSignals < 0) {
    // Without the descriptor the two signals end the program at once, as they do any other.
    pthread_sigmask(SIG_UNBLOCK, &terminating, nullptr);
    return;
  }
  // The event loop watches the descriptor once the application object exists, or at once if it does already.
  qAddPreRoutine(QuitOnTerminationSignal);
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
