#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <csignal>

#include <sys/types.h>

namespace Kivos::Testing {

/// A program, running; it is killed if it outlasts this object. Waits give up after two minutes.
///
/// It is started with posix_spawn rather than QProcess: Qt starts a program with a bare clone, which the thread
/// sanitizer cannot follow.
class ChildProcess {
 public:
  enum class Printing {
    Captured,   ///< Standard output and standard error go to one pipe, which `Output` reads.
    Forwarded,  ///< They are this program's own.
  };

  /// Starts `program`: one of the built programs by its name, or any other by its path or a name on the PATH.
  /// Throws `Error` if it cannot be started.
  ChildProcess(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
               Printing printing = Printing::Captured);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  /// Runs `program` to its end, with what it prints captured, and gives its exit code as `WaitForExit` does.
  static int Run(const QString& program, const QStringList& arguments);

  /// Writes to the program's standard input; `CloseInput` ends it.
  void Write(const QByteArray& bytes);
  void CloseInput();

  bool Running();
  /// Takes what the program has written, so that it does not block on a full pipe.
  void Drain();
  /// Standard output and standard error so far.
  QString Output();
  /// Waits until the output matches. Returns the pattern's last group, or the whole match; "" if it never does.
  QString WaitForOutput(const QString& pattern);

  /// The exit code, or -1 after a crash or a time-out.
  int WaitForExit();
  /// Sends `signal` and waits for the exit code.
  int Terminate(int signal = SIGTERM);
  /// The names of the program's threads that do not block `signal`, any of which the kernel may hand it to.
  QStringList ThreadsTaking(int signal) const;

  qint64 ResidentKilobytes() const;
  double ProcessorSeconds() const;

 private:
  /// Waits up to `milliseconds` for more output, or as long for the program to go on.
  void Pause(int milliseconds) const;
  QByteArray ProcFile(const QString& name) const;

  pid_t pid_ = 0;
  int input_ = -1;
  int output_ = -1;
  bool reaped_ = false;
  int status_ = 0;
  QByteArray printed_;
};

}  // namespace Kivos::Testing
