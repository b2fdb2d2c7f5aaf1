/*
 * Checks how a controller passes screen transitions and update events on to its model and its
 * screen. The test makes two controllers over hidden screens, calls their transition hooks by hand
 * and fires updates on the bus. Both kinds of object write to the shared list Heard, so its order
 * shows how calls to the one fall between calls to the other.
 */
#include "ui/framework/controller.h"

#include "core/app_context.h"
#include "support/ui_test.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;

/// A screen and a model that note what reaches them, in one list.
QStringList Heard;

class NotingScreen : public UI::Screen {
 protected:
  void OnModelLoad(UI::IModel& /*model*/) override { Heard << objectName() + " load"; }
  void OnModelUpdate(UI::IModel& /*model*/) override { Heard << objectName() + " model"; }
  void OnViewUpdate(UI::IModel& /*model*/) override { Heard << objectName() + " view"; }
};

class NotingModel : public UI::IModel {
 public:
  explicit NotingModel(QString name) : name_(std::move(name)) {}
  void SubscribeAll() override { Heard << name_ + " subscribes"; }
  void UnsubscribeAll() override { Heard << name_ + " unsubscribes"; }

 private:
  QString name_;
};

class Controllers : public UiTest {
 protected:
  // The NotingScreen type must be registered before the first call. The controllers are held by
  // pointer, so the reference returned for "first" stays valid when adding "second" makes the
  // vector grow.
  UI::Controller& Make(const QString& name) {
    auto& screen =
        Load<UI::Screen>("import Tests\nNotingScreen { visible: false; objectName: '" + name.toUtf8() + "' }");
    return *controllers_.emplace_back(
        std::make_unique<UI::Controller>(std::make_unique<NotingModel>(name), UI::View(screen)));
  }

  // The model's update goes first, and the expected list relies on that order.
  static void FireUpdates() {
    Context().EventBus().Fire(EventTypes::UpdateModel);
    Context().EventBus().Fire(EventTypes::UpdateView);
  }

 private:
  std::vector<std::unique_ptr<UI::Controller>> controllers_;
};

TEST_F(Controllers, TheHooksFollowTheTransitionsAndOnlyTheShownScreenHearsUpdates) {
  qmlRegisterType<NotingScreen>("Tests", 1, 0, "NotingScreen");
  // The list is global and would keep entries from an earlier run in the same process.
  Heard.clear();
  UI::Controller& first = Make("first");
  UI::Controller& second = Make("second");
  FireUpdates();
  EXPECT_TRUE(Heard.isEmpty()) << "no screen is shown";

  first.OnTransitionInBegin();
  first.OnTransitionInEnd();
  FireUpdates();
  // The two transitions overlap, as they do when one screen replaces another. The old model must
  // unsubscribe before the new screen loads, and the updates fired afterwards must reach "second"
  // alone.
  first.OnTransitionOutBegin();
  second.OnTransitionInBegin();
  first.OnTransitionOutEnd();
  second.OnTransitionInEnd();
  FireUpdates();
  EXPECT_THAT(Heard, ElementsAre("first load", "first subscribes", "first model", "first view", "first unsubscribes",
                                 "second load", "second subscribes", "second model", "second view"));
}

}  // namespace
}  // namespace Kivos::Testing
