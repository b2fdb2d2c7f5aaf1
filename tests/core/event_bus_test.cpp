/*
 * Checks the event bus through one listener object that writes down what it hears, so the order
 * and number of deliveries can be compared as a list. Subscriptions are kept by event name and by
 * kind of argument, and a mismatch of either ends in a warning instead of a delivery. The
 * remaining tests change the subscriptions, or throw, in the middle of a fire.
 */
#include "core/event_bus.h"

#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

struct Listener : QObject {
  void Plain() { Heard << "plain"; }
  void Other() { Heard << "other"; }
  void Text(const QString& text) { Heard << text; }

  QStringList Heard;
};

class EventBusTest : public Testing::RuntimeTest {
 protected:
  EventBus bus_;
  Listener listener_;
};

TEST_F(EventBusTest, OneUnsubscribeRemovesEveryCopyOfThatListenerOnly) {
  // Plain is subscribed twice around Other. The first fire gives plain, other, plain; one
  // Unsubscribe takes out both copies of Plain, so the second adds a single other and the third
  // adds nothing.
  for (const auto method : {&Listener::Plain, &Listener::Other, &Listener::Plain})
    bus_.Subscribe(u"e", &listener_, method);
  bus_.Fire(u"e");
  bus_.Unsubscribe(u"e", &listener_, &Listener::Plain);
  bus_.Fire(u"e");
  bus_.Unsubscribe(u"e", &listener_, &Listener::Other);
  bus_.Fire(u"e");
  EXPECT_EQ(listener_.Heard, QStringList({"plain", "other", "plain", "other"}));
  EXPECT_EQ(Log.Messages(), QStringList());
}

TEST_F(EventBusTest, KindsNeverMix) {
  bus_.Subscribe(u"e", &listener_, &Listener::Text);
  bus_.Fire(u"e");
  bus_.Fire(u"e", 1.f);
  bus_.Fire(u"E", "wrong case");
  bus_.Unsubscribe(u"e", &listener_, &Listener::Plain);
  bus_.Fire(u"e", "text");
  EXPECT_EQ(listener_.Heard, QStringList{"text"});
  EXPECT_EQ(bus_.LastEventFired(), "e");
  EXPECT_EQ(Log.Warnings(),
            QStringList({"Firing event with no subscribers: e", "Firing event with no subscribers e",
                         "Firing event with no subscribers: E", "No Event found to Unsubscribe from: e"}));
}

TEST_F(EventBusTest, AFireUsesTheListAsItStoodButSkipsTheDead) {
  auto doomed = std::make_unique<Listener>();
  // Runs first and changes the list under the running fire. Plain is still heard although it was
  // just removed, Other has to wait for the second fire, and the destroyed listener is skipped.
  // The second fire subscribes Other again, but that copy is too late to be heard.
  bus_.Subscribe(u"e", &listener_, [&] {
    doomed.reset();
    bus_.Unsubscribe(u"e", &listener_, &Listener::Plain);
    bus_.Subscribe(u"e", &listener_, &Listener::Other);
  });
  bus_.Subscribe(u"e", doomed.get(), [] { FAIL(); });
  bus_.Subscribe(u"e", &listener_, &Listener::Plain);
  bus_.Fire(u"e");
  bus_.Fire(u"e");
  EXPECT_EQ(listener_.Heard, QStringList({"plain", "other"}));
}

TEST_F(EventBusTest, AListenersErrorReachesTheFirer) {
  // The exception leaves Fire at once, so the listener behind it hears nothing.
  bus_.Subscribe(u"e", &listener_, [] { throw Error("no"); });
  bus_.Subscribe(u"e", &listener_, &Listener::Plain);
  EXPECT_THROW(bus_.Fire(u"e"), Error);
  EXPECT_EQ(listener_.Heard, QStringList());
}

}  // namespace
}  // namespace Kivos::Core
