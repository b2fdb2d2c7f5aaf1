#pragma once

#include "engine/canvas/canvas_item.h"
#include "platform/event.h"

namespace Kivos::UI {

/// A bar that glides after its progress. Once it is drawn full it says so and disables itself.
class LoadingBar : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  /// The fill, whose width the bar sets.
  Q_PROPERTY(QQuickItem* progressBar MEMBER progressBar_)

 public:
  /// From 0 to 1. Only exactly 1 fills the bar.
  void SetProgress(float value);

  Event<> OnProgressBarFilled;

 protected:
  void Awake() override { Require({{progressBar_, "progressBar is not set!"}}); }
  void OnEnable() override { progressBar_->setWidth(0); }
  void Update() override;

 private:
  Engine::ItemRef progressBar_;
  float progress_ = 0;
  float velocity_ = 0;
};

}  // namespace Kivos::UI
