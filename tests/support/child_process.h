#pragma once

#include <QProcess>

#include <gtest/gtest.h>

#include "platform/hand_off.h"

/// Qt starts a program with a bare clone, in whose handling the thread sanitizer aborts and leaves the program
/// running. A test, or a fixture's constructor, that starts one says so first with this, and is skipped in that build.
#define KIVOS_STARTS_PROGRAMS()                                                                \
  do {                                                                                         \
    if (Kivos::Testing::kProgramsCanStart) break;                                              \
    [] { GTEST_SKIP() << "It starts a program, which the thread sanitizer cannot follow"; }(); \
    return;                                                                                    \
  } while (false)

namespace Kivos::Testing {

#ifdef KIVOS_THREAD_SANITIZER
constexpr bool kProgramsCanStart = false;
#else
constexpr bool kProgramsCanStart = true;
#endif

/// One of the built programs, running. It is killed if it outlasts this object. Waits give up after two minutes.
class ChildProcess {
 public:
  ChildProcess(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  ~ChildProcess();

  /// Takes what the program has written, so that it does not block on a full pipe.
  void Drain();
  /// Standard output and standard error so far.
  QString Output();
  /// Waits until the output matches. Returns the pattern's last group, or the whole match; "" if it never does.
  QString WaitForOutput(const QString& pattern);

  /// The exit code, or -1 after a crash or a time-out.
  int WaitForExit();
  /// Sends SIGTERM and waits for the exit code.
  int Terminate();

  qint64 ResidentKilobytes() const;
  double ProcessorSeconds() const;

 private:
  QByteArray ProcFile(const QString& name) const;

  QProcess process_;
  QByteArray output_;
};

}  // namespace Kivos::Testing
