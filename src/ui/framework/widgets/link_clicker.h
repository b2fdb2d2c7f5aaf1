#pragma once

#include "engine/canvas/canvas_item.h"

namespace Kivos::UI {

/// Lies over a text with links and opens the one that is clicked in the system's browser.
class LinkClicker : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* text MEMBER text_)

 public:
  explicit LinkClicker(QQuickItem* parent = nullptr);

  QString LastClickedLink() const { return lastClickedLink_; }

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {}
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Engine::TextRef text_;
  QString lastClickedLink_;
};

/// The place for calls into the phone's native code. There are none.
class NativeAPI {};

}  // namespace Kivos::UI
