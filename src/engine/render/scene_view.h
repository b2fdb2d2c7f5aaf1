#pragma once

#include <QQuickItem>
#include <memory>
#include <optional>

#include "engine/render/picture.h"

namespace Kivos::Engine {

namespace Gl {
class Target;
}

/// Shows what the main camera sees. It fills its parent, beneath its siblings, so `new SceneView(window.contentItem())`
/// puts the 3-D scene under a window's canvas.
///
/// It draws only while it is visible, only when the picture has changed, and once for each frame that the window shows.
class SceneView : public QQuickItem {
 public:
  explicit SceneView(QQuickItem* parent);
  ~SceneView() override;

  /// A view follows the frame loop until this is switched off; then it changes only on `Refresh`. That is for a
  /// program that steps through many frames and looks at few.
  void SetLive(bool live) { live_ = live; }
  /// Has the window's next frame show the scene as it is now.
  void Refresh();

 private:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSize PixelSize() const;

  std::optional<Picture> picture_;
  std::unique_ptr<Gl::Target> target_;
  QImage copy_;  // Of the target, where the window cannot share it.
  bool live_ = true;
  bool failed_ = false;
};

}  // namespace Kivos::Engine
