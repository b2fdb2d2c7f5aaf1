#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>

#include "platform/event.h"
#include "platform/task.h"

namespace Kivos::Services {

/// One ticker for every countdown in the app, so that they all change together, on the whole minute.
class TimerSyncService : public QObject {
 public:
  /// Negative once the moment has passed.
  using TimeLeft = std::chrono::milliseconds;

  TimerSyncService();

  /// Calls `callback` now and at each whole minute, for as long as `owner` lives. `expiration` is a date and time,
  /// local unless it says otherwise; a text that is none counts as the beginning of the year 1.
  void Subscribe(const QString& expiration, const QObject* owner, std::function<void(TimeLeft)> callback);
  /// Ends every countdown of `owner`.
  void Unsubscribe(const QObject* owner);

 private:
  Task<> Tick();

  std::map<QString, Event<TimeLeft>> expirationToCallbacks_;
};

}  // namespace Kivos::Services
