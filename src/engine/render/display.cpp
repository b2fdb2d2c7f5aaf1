#include "engine/render/display.h"

#include <QSurfaceFormat>

#include "engine/render/scene_view.h"

namespace Kivos::Engine {
namespace {

Display* instance = nullptr;

/// Qt's embedded platform, told that it has no screen, no input and no frame buffer.
constexpr std::pair<const char*, const char*> kHeadlessEnvironment[] = {
    {"QT_QPA_PLATFORM", "eglfs"},
    {"EGL_PLATFORM", "surfaceless"},
    {"QT_QPA_EGLFS_INTEGRATION", "none"},
    {"QT_QPA_EGLFS_FB", "/dev/null"},
    {"QT_QPA_EGLFS_DISABLE_INPUT", "1"},
    {"QT_QPA_EGLFS_HIDECURSOR", "1"},
    {"QT_QPA_EGLFS_WIDTH", "1024"},
    {"QT_QPA_EGLFS_HEIGHT", "1024"},
    {"QT_QPA_EGLFS_PHYSICAL_WIDTH", "270"},
    {"QT_QPA_EGLFS_PHYSICAL_HEIGHT", "270"},
    {"QT_QPA_EGLFS_DEPTH", "32"},
    {"QT_QPA_NO_SIGNAL_HANDLER", "1"},
    {"QT_QPA_ENABLE_TERMINAL_KEYBOARD", "1"},
};

}  // namespace

void Display::Prepare(Kind kind) {
  if (kind == Kind::Headless) {
    for (const auto& [name, value] : kHeadlessEnvironment) qputenv(name, value);
  }
  qputenv("QSG_RENDER_LOOP", "basic");    // Drawing stays on the main thread.
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");  // The only one that plays without a sound device.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, kind == Kind::Window);
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);

  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGLES);
  format.setVersion(3, 0);
  QSurfaceFormat::setDefaultFormat(format);
}

Display* Display::Instance() {
  return instance;
}

Display::Display(Kind kind, QSize size) : size_(size) {
  instance = this;
  if (kind == Kind::Headless) return;
  window_ = std::make_unique<QQuickWindow>();
  window_->setTitle("Kivos");
  window_->resize(size);
  view_ = new SceneView(window_->contentItem());
  window_->show();
}

Display::~Display() {
  instance = nullptr;
}

QSize Display::Size() const {
  return window_ ? window_->size() * window_->devicePixelRatio() : size_;
}

void Display::SetResolution(QSize size) {
  size_ = size;
  if (window_) window_->resize(size / window_->devicePixelRatio());
}

}  // namespace Kivos::Engine

#if __has_feature(address_sanitizer)
// Mesa unloads its driver when the display closes. What the driver keeps would then be reported as leaked, by a module
// with no name to suppress it by.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
#endif
