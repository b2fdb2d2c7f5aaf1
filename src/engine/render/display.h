#pragma once

#include <QQuickWindow>
#include <QSize>
#include <memory>

namespace Kivos::Engine {

class SceneView;

/// What the program draws on: one window, or nothing but render targets. One exists at a time.
class Display : public QObject {
 public:
  enum class Kind { Window, Headless };

  /// Chooses Qt's platform and graphics settings. Call it before the application object is made.
  static void Prepare(Kind kind);
  /// Null when there is none.
  static Display* Instance();

  Display(Kind kind, QSize size);
  ~Display() override;

  /// Null when headless.
  QQuickWindow* Window() const { return window_.get(); }
  /// The 3-D scene, beneath everything else in the window. Null when headless.
  SceneView* View() const { return view_; }

  /// The screen's size in pixels.
  QSize Size() const;
  void SetResolution(QSize size);

 private:
  std::unique_ptr<QQuickWindow> window_;
  SceneView* view_ = nullptr;
  QSize size_;
};

}  // namespace Kivos::Engine
