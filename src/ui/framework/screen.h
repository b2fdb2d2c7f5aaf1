#pragma once

#include <chrono>

#include "engine/canvas/canvas_item.h"
#include "ui/framework/screen_model.h"
#include "ui/framework/transitionable.h"

namespace Kivos::UI {

/// One full page of the app, and the root of a `*Page.qml`. The screen service makes one of each, which wakes and is
/// hidden at once; it is active again from the beginning of its transition in to the end of its transition out.
class Screen : public Engine::CanvasItem, public ITransitionable {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  /// The name of its C++ class, which is its entry in `ScreenNames`.
  QString Name() const;

  Engine::ItemRef RectTransform() override { return this; }
  Engine::ItemRef CanvasGroup() override { return this; }

  /// Called at every arrival, at the beginning of the transition in and after `OnEnable`.
  virtual void OnModelLoad(IModel& /*model*/) {}
  virtual void OnModelUpdate(IModel& /*model*/) {}
  virtual void OnViewUpdate(IModel& /*model*/) {}

  /// Shows `item`, and hides it again after `duration` unless it has been shown again meanwhile.
  Task<> ShowWithDuration(Engine::ItemRef item, std::chrono::milliseconds duration);
  void RebuildLayout();
  /// Has no effect; `FocusRoutine` is what gives a field the focus.
  void FocusField(Engine::InputFieldRef /*field*/) {}

 protected:
  /// Gives the field the focus a tenth of a second from now.
  Engine::Routine FocusRoutine(Engine::InputFieldRef field);
};

}  // namespace Kivos::UI
