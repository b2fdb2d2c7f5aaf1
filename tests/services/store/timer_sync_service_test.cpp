/*
 * Drives the countdown service with a simulated clock and frame loop, and records what its
 * subscribers hear. A subscriber is called once on subscribing and again at the first frame after
 * each full minute of the clock. Its subscription ends with its owner object or by unsubscribing.
 */
#include "services/store/timer_sync_service.h"

#include <QDateTime>

#include "support/runtime_test.h"

namespace Kivos::Services {
namespace {

using namespace Testing;
using TimeLeft = TimerSyncService::TimeLeft;

class TimerSyncServiceTest : public RuntimeTest {
 protected:
  TimerSyncServiceTest() {
    // The clock is set before the service is created, so the service starts out at 10:17:30.
    Engine::FrameLoop::Instance().SetUtcNow(Now);
    Ticker.emplace();
  }

  const QDateTime Now{QDate(2030, 5, 4), QTime(10, 17, 30), Qt::UTC};
  std::optional<TimerSyncService> Ticker;
  QObject Owner;
};

TEST_F(TimerSyncServiceTest, TellsTheTimeLeftAtOnceAndOnEachWholeMinute) {
  std::vector<TimeLeft> heard;
  Ticker->Subscribe("2030-05-04T11:47:30Z", &Owner, [&](TimeLeft left) { heard.push_back(left); });
  // Frames come every 7 seconds. 10:18:00 is 30 seconds away and first noticed at 35; 10:19:00 is
  // 90 away and noticed at 91.
  Advance(100s, 7s);
  EXPECT_THAT(heard, testing::ElementsAre(90min, 90min - 35s, 90min - 91s));
}

TEST_F(TimerSyncServiceTest, ReadsTheUsualFormsOfADate) {
  const QDateTime local = Now.addSecs(3600).toLocalTime();
  // An offset is honoured: 13:17:30.5 at +02:00 is 11:17:30.5 UTC. Forms without a zone are read
  // as local time, which is why they are built from a local date.
  const std::pair<QString, TimeLeft> kCases[] = {
      {"2030-05-04T13:17:30.5+02:00", 1h + 500ms},
      {" 2030-05-04T10:12:30Z ", -5min},
      {local.toString("yyyy-MM-dd HH:mm:ss"), 1h},
      {QLocale().toString(local.date(), QLocale::LongFormat) + local.toString(" H:mm:ss"), 1h},
  };
  for (const auto& [text, expected] : kCases) {
    Ticker->Subscribe(text, &Owner,
                      [&](TimeLeft left) { EXPECT_EQ(left.count(), expected.count()) << qPrintable(text); });
  }
  // Text that is no date counts as long expired instead of raising an error.
  Ticker->Subscribe("next Tuesday", &Owner, [](TimeLeft left) { EXPECT_LT(left, -std::chrono::years(2000)); });
}

TEST_F(TimerSyncServiceTest, ACallbackEndsWithItsOwnerAndAFailingOneStopsNoOther) {
  QString heard;
  auto card = std::make_unique<QObject>();
  QObject unsubscribed;
  Ticker->Subscribe("", card.get(), [&](TimeLeft) { heard += 'c'; });
  Ticker->Subscribe("", &unsubscribed, [&](TimeLeft) { heard += 'u'; });
  Ticker->Subscribe("", &Owner, [&](TimeLeft) {
    if (!card) throw Error("broken countdown");
  });
  Ticker->Subscribe("", &Owner, [&](TimeLeft) { heard += 'o'; });
  card.reset();
  Ticker->Unsubscribe(&unsubscribed);

  Advance(100s, 7s);
  // Subscribing gives "cuo". Two minute marks follow, at which just the last subscriber is heard,
  // while the third now throws each time.
  EXPECT_EQ(heard, "cuooo");
  EXPECT_EQ(Log.Count("broken countdown"), 2);
}

}  // namespace
}  // namespace Kivos::Services
