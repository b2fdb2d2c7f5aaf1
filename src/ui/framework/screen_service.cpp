/*
 * Builds every supported screen once at start-up, hidden, and later switches between them one at a
 * time. Initialisation fetches the templates, and each is instantiated on the canvas, hidden and
 * stored with its controller under its class name. A transition waits for that to finish and for
 * its turn. It then animates both screens with presses blocked, and tells the controllers when the
 * move begins and ends.
 */
#include "ui/framework/screen_service.h"

#include <QScopeGuard>
#include <algorithm>

#include "content/asset_manager.h"
#include "core/app_context.h"
#include "engine/render/display.h"
#include "ui/framework/qml_types.h"
#include "ui/screen_models.h"

namespace Kivos::UI {
namespace {

QQuickWindow& MainWindow() {
  const Engine::Display* display = Engine::Display::Instance();
  if (!display || !display->Window()) throw Error("Screens need a window");
  return *display->Window();
}

}  // namespace

ScreenService::ScreenService(Content::AssetManager& assetManager, TransitionService& transitionService)
    : assetManager_(assetManager), transitionService_(transitionService), canvas_(MainWindow()) {
  UseQmlTypes();
}

Task<> ScreenService::InitializeScreenService() {
  co_await GetSupportedScreens();
  LoadSupportedScreens();
  isInitialized_ = true;
}

Task<> ScreenService::GetSupportedScreens() {
  supportedScreens_ = co_await assetManager_.GetSupportedScreens();
}

void ScreenService::LoadSupportedScreens() {
  for (const Engine::Template& source : supportedScreens_) CacheControllerForScreen(source);
}

void ScreenService::CacheControllerForScreen(const Engine::Template& source) {
  // Compared with the fetched list itself, so `supportedScreens_` must be filled before this is
  // called.
  if (std::ranges::find(supportedScreens_, source) == supportedScreens_.end()) {
    throw Error("Trying to load unsupported Screen: " + source.Name);
  }

  Screen* screen = nullptr;
  {
    const Engine::WakeBatch batch;  // So that the screen wakes at its full size, and a duplicate not at all.
    screen = Engine::Instantiate<Screen>(source, &canvas_);
    // The key is the class of the template's root, so two templates with the same root class
    // collide here even if their own names differ.
    if (screenControllers_.contains(screen->Name())) {
      Engine::Destroy(screen);
      throw Error("Controller for Screen already exists: " + source.Name);
    }
    screen->setObjectName(screen->Name());
    canvas_.Stretch(*screen);
  }
  // Only after the batch has closed, so that the screen has woken before it is hidden.
  screen->SetActive(false);

  std::unique_ptr<IModel> model = GetModelForScreen(screen->Name());
  if (!model) throw Error("Could not instantiate IModel for Screen: " + source.Name);
  OverrideScreenController(screen->Name(), {screen, std::make_unique<Controller>(std::move(model), View(*screen))});
}

void ScreenService::OverrideScreenController(const QString& name, ScreenController entry) {
  screenControllers_.insert_or_assign(name, std::move(entry));
}

Task<> ScreenService::TransitionTo(QString newScreenName, TransitionType transitionType) {
  while (!isInitialized_) co_await NextFrame();
  if (newScreenName.isEmpty()) throw Error("Screen Service received Transition Request using empty Screen name");

  const auto turn = co_await transitions_.Turn();
  // Checked only once the turn has come, since an earlier transition may have changed the current
  // screen meanwhile.
  if (newScreenName == currentScreenName_) co_return;
  if (!screenControllers_.contains(newScreenName)) {
    throw Error("Screen Service received Transition request for unsupported Screen: " + newScreenName);
  }
  // Null on the first transition. Entries of a `std::map` keep their address when others are
  // added, so both pointers outlast the waits below.
  const ScreenController* current = currentScreenName_.isEmpty() ? nullptr : &screenControllers_.at(currentScreenName_);
  const ScreenController& next = screenControllers_.at(newScreenName);

  {
    // No model listens meanwhile, so a press could only start a spinner that nothing ever stops.
    canvas_.EndEditing();
    canvas_.SetPressesBlocked(true);
    // A guard, so that presses come back even if an animation throws; the `QPointer` covers a
    // canvas that is gone by then.
    const auto unblock = qScopeGuard([canvas = QPointer(&canvas_)] {
      if (canvas) canvas->SetPressesBlocked(false);
    });

    std::vector<Task<>> animations;
    if (current) {
      next.Screen->stackAfter(current->Screen);
      animations.push_back(transitionService_.DoTransitionOut(current->Screen, transitionType));
    }
    animations.push_back(transitionService_.DoTransitionIn(next.Screen, transitionType));
    if (current) current->Controller->OnTransitionOutBegin();
    next.Controller->OnTransitionInBegin();
    co_await WhenAll(std::move(animations));
  }

  if (current) current->Controller->OnTransitionOutEnd();
  next.Controller->OnTransitionInEnd();
  currentScreenName_ = newScreenName;
  // Fired last, so a listener that asks for `CurrentScreenName` already gets the new one.
  Context().EventBus().Fire(EventTypes::ScreenView, newScreenName);
}

}  // namespace Kivos::UI
