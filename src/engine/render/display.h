#pragma once

#include <QQuickWindow>
#include <QSize>
#include <memory>

namespace Kivos::Engine {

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

  /// The screen's size in pixels.
  QSize Size() const;
  void SetResolution(QSize size);

 private:
  std::unique_ptr<QQuickWindow> window_;
  QSize size_;
};

}  // namespace Kivos::Engine
