/*
 * Replaces Qt's message handler with one that appends to a list shared by the whole process, which
 * the queries then filter by level and origin. The list is global because a handler is a plain
 * function without an object; the mutex guards it, since any thread may log.
 */
#include "support/log_capture.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Kivos::Testing {
namespace {

struct Entry {
  QtMsgType level;
  bool ours;
  QString text;
};

std::mutex mutex;
std::vector<Entry> entries;

void Collect(QtMsgType level, const QMessageLogContext& context, const QString& text) {
  // Qt ends the process after a fatal message, so it is printed now, or it would be lost with the
  // list.
  if (level == QtFatalMsg || qEnvironmentVariableIsSet("KIVOS_TEST_LOG"))
    std::fprintf(stderr, "%s\n", qPrintable(text));
  const std::scoped_lock lock(mutex);
  entries.push_back({level, qstrcmp(context.category, "kivos") == 0, text});
}

template <class Predicate>
QStringList Select(Predicate wanted) {
  // The lock is held while `wanted` runs, so a predicate must not log: `Collect` would wait for
  // the same mutex.
  const std::scoped_lock lock(mutex);
  QStringList texts;
  for (const Entry& entry : entries) {
    if (wanted(entry)) texts << entry.text;
  }
  return texts;
}

}  // namespace

LogCapture::LogCapture() : previous_(qInstallMessageHandler(Collect)) {}

LogCapture::~LogCapture() {
  // The handler is restored first, so that later messages do not refill the cleared list.
  qInstallMessageHandler(previous_);
  Clear();
}

QStringList LogCapture::Messages() const {
  return Select([](const Entry&) { return true; });
}

QStringList LogCapture::Warnings() const {
  return Select([](const Entry& entry) { return entry.level == QtWarningMsg; });
}

QStringList LogCapture::Errors() const {
  return Select([](const Entry& entry) { return entry.level == QtCriticalMsg; });
}

QStringList LogCapture::QtComplaints() const {
  QStringList complaints =
      Select([](const Entry& entry) { return !entry.ours && entry.level != QtInfoMsg && entry.level != QtDebugMsg; });
  // A machine without a sound server is no fault of the program's.
  complaints.removeIf([](const QString& text) { return text.startsWith("PulseAudioService:"); });
  return complaints;
}

int LogCapture::Count(const QString& text) const {
  return static_cast<int>(Messages().filter(text).size());
}

void LogCapture::Clear() {
  const std::scoped_lock lock(mutex);
  entries.clear();
}

}  // namespace Kivos::Testing
