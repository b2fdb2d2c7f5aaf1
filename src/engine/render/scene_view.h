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
/// It draws only while it is visible and no `StageCover` hides it, only when the picture has changed, and once for each
/// frame that the window shows.
class SceneView : public QQuickItem {
 public:
  explicit SceneView(QQuickItem* parent);
  ~SceneView() override;

 private:
  void Refresh();
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSize PixelSize() const;

  std::optional<Picture> picture_;
  std::unique_ptr<Gl::Target> target_;
  QImage copy_;  // Of the target, where the window cannot share it.
  QString lastError_;
};

}  // namespace Kivos::Engine
