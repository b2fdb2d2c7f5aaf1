/*
 * Brings the main camera's picture to the window in three steps. `Refresh` compares it with the
 * last one and asks for a polish if it must be drawn; `updatePolish` draws it into `target_`;
 * `updatePaintNode` then wraps the result in a scene graph node. Where the window cannot share the
 * target's texture, `copy_` carries the pixels, and a null `copy_` marks the shared path.
 */
#include "engine/render/scene_view.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/stage_cover.h"
#include "engine/runtime/frame_loop.h"
#include "platform/error.h"
#include "platform/log.h"

namespace Kivos::Engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent) {
  // Without this flag Qt Quick would not call `updatePaintNode`.
  setFlag(ItemHasContents);
  setZ(-1);
  const auto fill = [this, parent] { setSize(parent->size()); };
  connect(parent, &QQuickItem::widthChanged, this, fill);
  connect(parent, &QQuickItem::heightChanged, this, fill);
  fill();
  FrameLoop::Instance().Drawing.Add(this, &SceneView::Refresh);
}

SceneView::~SceneView() = default;

void SceneView::Refresh() {
  // A covered view keeps its last picture, unseen, and draws the scene again once it shows through.
  if (!isVisible() || !window() || StageCover::Hides(*this)) return;
  std::optional<Picture> picture;
  const Camera* camera = Camera::Main();
  if (camera && !camera->TargetTexture && !PixelSize().isEmpty()) picture = camera->Describe(PixelSize());
  // An unchanged picture is still drawn again if the target has another size or is missing, as it
  // is after a failed draw.
  if (picture == picture_ && (!picture || (target_ && target_->Size() == PixelSize()))) return;
  picture_ = std::move(picture);
  polish();
}

void SceneView::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  Refresh();
}

QSize SceneView::PixelSize() const {
  // Device pixels, not logical ones: 400 by 300 at a ratio of 1.5 gives 600 by 450. The item must
  // be in a window.
  return (mapRectToScene(boundingRect()).size() * window()->effectiveDevicePixelRatio()).toSize();
}

// The window polishes its items just before it renders, and before it makes its own context current.
void SceneView::updatePolish() {
  // Comes before the early return, so that `updatePaintNode` also runs, and removes the node, when
  // there is nothing left to show.
  update();
  if (!picture_ || PixelSize().isEmpty()) {
    target_.reset();
    return;
  }
  try {
    if (!target_ || target_->Size() != PixelSize()) {
      target_ = std::make_unique<Gl::Target>(PixelSize(), Gl::Target::Format::Window);
    }
    Gl::Painter::Instance().Draw(*picture_, *target_, kSamples);
    const bool shared =
        window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL && Gl::SharesWithWindows();
    copy_ = shared ? QImage() : target_->Read();
    // The window samples a shared texture from another context, which does not by itself wait for
    // commands given in this one.
    Gl::Api().glFinish();
  } catch (const Error& error) {
    // A failed draw is tried again at each refresh, so a message is logged only if it differs from
    // the last.
    if (std::exchange(lastError_, error.Message()) != error.Message()) {
      LogError("The 3-D scene cannot be shown: " + error.Message());
    }
    target_.reset();
  }
}

QSGNode* SceneView::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
  // Owns the old node from here on, so returning null also deletes it.
  std::unique_ptr<QSGSimpleTextureNode> node(static_cast<QSGSimpleTextureNode*>(old));
  if (!target_ || !picture_) return nullptr;
  if (!node) node = std::make_unique<QSGSimpleTextureNode>();

  const bool opaque = picture_->Backdrop.Top.A == 1 && picture_->Backdrop.Bottom.A == 1;
  const auto options = opaque ? QQuickWindow::TextureIsOpaque : QQuickWindow::TextureHasAlphaChannel;
  const bool shared = copy_.isNull();
  // What the node deletes is the wrapper; a shared OpenGL texture itself still belongs to
  // `target_`.
  node->setOwnsTexture(true);
  node->setTexture(
      shared ? QNativeInterface::QSGOpenGLTexture::fromNative(target_->Texture(), window(), target_->Size(), options)
             : window()->createTextureFromImage(copy_, options));
  // OpenGL has the bottom row first, whereas pixels read back have the top row first.
  node->setTextureCoordinatesTransform(shared ? QSGSimpleTextureNode::MirrorVertically
                                              : QSGSimpleTextureNode::NoTransform);
  node->setRect(boundingRect());
  return node.release();
}

}  // namespace Kivos::Engine
