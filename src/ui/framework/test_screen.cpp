/*
 * Connects a model to the bus event "TestButton" and logs each one it receives; subscribing and
 * unsubscribing name the same event and method, so that they match.
 */
#include "ui/framework/test_screen.h"

#include "core/app_context.h"
#include "platform/log.h"

namespace Kivos::UI {
namespace {

constexpr QStringView kTestButton = u"TestButton";

}  // namespace

void TestModel::SubscribeAll() {
  Context().EventBus().Subscribe(kTestButton, this, &TestModel::OnTestButtonClick);
}

void TestModel::UnsubscribeAll() {
  Context().EventBus().Unsubscribe(kTestButton, this, &TestModel::OnTestButtonClick);
}

void TestModel::OnTestButtonClick() {
  LogInfo("Test Model Received Test Button Click");
}

}  // namespace Kivos::UI
