#pragma once

#include "engine/canvas/canvas_item.h"

/// A base for stacked menus. It is independent of the screen service and of `UI::View`.
namespace Kivos::UI::Views {

/// A menu that opens over others.
class View : public Engine::CanvasItem {
 public:
  virtual void OnBackPressed() = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;

  bool DestroyWhenClosed = true;
  bool DisableMenusUnderneath = true;
  bool DisplayOnTop = true;

 protected:
  virtual void OnOpen() {}
  virtual void OnClose() {}
};

/// The usual menu, for its derived class `T`: going back closes it.
template <class T>
class ViewOf : public View {
 public:
  void OnBackPressed() override { Close(); }
  void Open() override { OnOpen(); }
  void Close() override { OnClose(); }
};

}  // namespace Kivos::UI::Views
