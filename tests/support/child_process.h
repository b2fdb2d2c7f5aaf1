#pragma once

#include <QProcess>

namespace Kivos::Testing {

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
