/*
 * Tells each subscriber how long is left until its expiration, once on subscribing and then at
 * every whole minute. Callbacks are grouped by expiration text, and the single `Tick` loop started
 * by the constructor works out the time left once per group.
 */
#include "services/store/timer_sync_service.h"

#include <QDateTime>
#include <QLocale>

#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Services {
namespace {

QDateTime Now() {
  return Engine::FrameLoop::Instance().UtcNow();
}

QDateTime Parse(const QString& text) {
  for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::RFC2822Date}) {
    if (QDateTime time = QDateTime::fromString(text, format); time.isValid()) return time;
  }
  // Then the locale's own date formats, short before long, each without a time and with 24-hour
  // and AM/PM clocks. "M/d/yy" becomes "M/d/yyyy"; a "yyyy" is first cut to "yy", or it would
  // double to eight letters.
  const QLocale locale;
  for (const QLocale::FormatType length : {QLocale::ShortFormat, QLocale::LongFormat}) {
    // With two digits, Qt would put the year in the last century.
    const QString date = locale.dateFormat(length).replace("yyyy", "yy").replace("yy", "yyyy");
    for (const char* clock : {"", " H:mm", " H:mm:ss", " h:mm AP", " h:mm:ss AP"}) {
      if (QDateTime time = locale.toDateTime(text, date + clock); time.isValid()) return time;
    }
  }
  return QDate(1, 1, 1).startOfDay(Qt::UTC);
}

TimerSyncService::TimeLeft TimeUntil(const QString& expiration) {
  return TimerSyncService::TimeLeft(Now().msecsTo(Parse(expiration.trimmed())));
}

}  // namespace

TimerSyncService::TimerSyncService() {
  Forget(Tick());
}

void TimerSyncService::Subscribe(const QString& expiration, const QObject* owner,
                                 std::function<void(TimeLeft)> callback) {
  // On a tick, a callback that throws is logged and the others still run; the first call below
  // throws to the subscriber.
  expirationToCallbacks_[expiration].Add(owner, [callback](TimeLeft left) { LoggingErrors([&] { callback(left); }); });
  callback(TimeUntil(expiration));
}

void TimerSyncService::Unsubscribe(const QObject* owner) {
  for (auto& [expiration, callbacks] : expirationToCallbacks_) callbacks.Remove(owner);
}

Task<> TimerSyncService::Tick() {
  while (true) {
    const TimeLeft intoMinute = TimeLeft(Now().toMSecsSinceEpoch()) % 1min;
    // At 20 s past the minute this waits 40 s. Measuring anew each round keeps delays from adding
    // up.
    co_await Delay((1min - intoMinute) % 1min);
    for (const auto& [expiration, callbacks] : expirationToCallbacks_) callbacks.Invoke(TimeUntil(expiration));
  }
}

}  // namespace Kivos::Services
