/*
 * Declares a page that navigates only by firing events, and that hears about the network through
 * one response event.
 */
#pragma once

#include "ui/framework/popups/deep_link_popup_widget.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"

namespace Kivos::UI {

/// The first page of a user who is not signed in.
class WelcomeScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* startButton MEMBER startButton_)
  Q_PROPERTY(QQuickItem* loginButton MEMBER loginButton_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorPopUp MEMBER errorPopUp_)
  Q_PROPERTY(Kivos::UI::DeepLinkPopupWidget* deepLinkPopupWidget MEMBER deepLinkPopupWidget_)

 protected:
  void Awake() override;
  void Start() override;

 private:
  // 0 means that the network cannot be reached; other values are ignored.
  void OnCheckInternetResponse(float online);

  Engine::ButtonRef startButton_;
  Engine::ButtonRef loginButton_;
  // May stay null, in which case a lost connection is not reported. The other three parts are
  // required by Awake.
  ErrorPopupWindow* errorPopUp_ = nullptr;
  DeepLinkPopupWidget* deepLinkPopupWidget_ = nullptr;
};

}  // namespace Kivos::UI
