#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <vector>

#include "core/screen_navigator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/template.h"
#include "platform/task_queue.h"
#include "ui/framework/controller.h"
#include "ui/framework/transition_service.h"

namespace Kivos::Content {
class AssetManager;
}

namespace Kivos::UI {

/// Owns the canvas and one instance of every screen with its model, and shows one screen at a time.
/// There is no back stack: a page that offers "back" names the page to return to.
class ScreenService : public QObject, public IScreenNavigator {
 public:
  /// A screen, which the canvas owns, and its controller.
  struct ScreenController {
    UI::Screen* Screen = nullptr;
    std::unique_ptr<IController> Controller;
  };

  ScreenService(Content::AssetManager& assetManager, TransitionService& transitionService);

  /// Loads the templates and builds every screen, hidden.
  Task<> InitializeScreenService();
  bool IsInitialized() const { return isInitialized_; }

  /// Waits for the initialisation and for earlier transitions, switches, and fires `ScreenView`. With
  /// `TransitionType::None` and nothing to wait for, all of that has happened when the call returns.
  Task<> TransitionTo(QString newScreenName, TransitionType transitionType) override;
  bool IsTransitioning() const { return !transitions_.IsIdle(); }

  /// The screen whose transition in finished last, or "".
  QString CurrentScreenName() const { return currentScreenName_; }

  /// Null for a name that is not registered.
  template <class T = Screen>
  T* GetScreen(const QString& name) const {
    const auto found = screenControllers_.find(name);
    return found == screenControllers_.end() ? nullptr : qobject_cast<T*>(found->second.Screen);
  }

  /// Sets or replaces what is registered under `name`.
  void OverrideScreenController(const QString& name, ScreenController entry);

  Engine::Canvas& Canvas() { return canvas_; }

 private:
  Task<> GetSupportedScreens();
  void LoadSupportedScreens();
  void CacheControllerForScreen(const Engine::Template& source);

  Content::AssetManager& assetManager_;
  TransitionService& transitionService_;
  Engine::Canvas canvas_;
  std::map<QString, ScreenController> screenControllers_;
  std::vector<Engine::Template> supportedScreens_;
  QString currentScreenName_;
  bool isInitialized_ = false;
  TaskQueue transitions_;
};

}  // namespace Kivos::UI
