#include "support/child_process.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <unistd.h>

#include "platform/files.h"

namespace Kivos::Testing {
namespace {

constexpr int kPatienceMs = 120'000;

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setProcessEnvironment(environment);
  process_.start(KIVOS_BIN_DIR "/" + program, arguments);
  process_.waitForStarted();
}

ChildProcess::~ChildProcess() {
  process_.kill();
  process_.waitForFinished();
}

void ChildProcess::Drain() {
  while (process_.waitForReadyRead(0)) {
  }
  output_ += process_.readAll();
}

QString ChildProcess::Output() {
  Drain();
  return QString::fromUtf8(output_);
}

QString ChildProcess::WaitForOutput(const QString& pattern) {
  const QRegularExpression expression(pattern);
  for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); process_.waitForReadyRead(100)) {
    const bool ended = process_.state() == QProcess::NotRunning;
    if (const auto match = expression.match(Output()); match.hasMatch())
      return match.captured(match.lastCapturedIndex());
    if (ended) break;
  }
  return {};
}

int ChildProcess::WaitForExit() {
  process_.waitForFinished(kPatienceMs);
  const bool exited = process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit;
  return exited ? process_.exitCode() : -1;
}

int ChildProcess::Terminate() {
  process_.terminate();
  return WaitForExit();
}

qint64 ChildProcess::ResidentKilobytes() const {
  return ProcFile("statm").split(' ').value(1).toLongLong() * getpagesize() / 1024;
}

double ChildProcess::ProcessorSeconds() const {
  const QByteArrayList fields = ProcFile("stat").split(' ');
  return (fields.value(13).toDouble() + fields.value(14).toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

QByteArray ChildProcess::ProcFile(const QString& name) const {
  return Platform::ReadFile(QString("/proc/%1/%2").arg(process_.processId()).arg(name));
}

}  // namespace Kivos::Testing
