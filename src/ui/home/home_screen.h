/*
 * Turns taps into bus events and shows the results in popups, without doing the work itself.
 * `Start` does the wiring, and `OnModelLoad` then aims the camera and picks up the outcome of a
 * save begun in the editor. Screenshot results come in by a direct call from `HomeModel`, and a
 * denied permission by the bus.
 */
#pragma once

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/popups/ok_cancel_popup_widget.h"
#include "ui/framework/popups/tooltip_popup_widget.h"
#include "ui/framework/screen.h"

namespace Kivos::UI {

/// The signed-in user's hub, around the avatar. It turns its buttons into bus events, on which `HomeModel` acts.
class HomeScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* shopButton MEMBER shopButton_)
  Q_PROPERTY(QQuickItem* gifsButton MEMBER gifsButton_)
  Q_PROPERTY(QQuickItem* editButton MEMBER editButton_)
  Q_PROPERTY(QQuickItem* discordButton MEMBER discordButton_)
  Q_PROPERTY(QQuickItem* cameraSaveButton MEMBER cameraSaveButton_)
  Q_PROPERTY(QQuickItem* logoutButton MEMBER logoutButton_)
  Q_PROPERTY(Kivos::UI::PopupWidget* screenShotSavedPopup MEMBER screenShotSavedPopup_)
  Q_PROPERTY(Kivos::UI::PopupWidget* kivoSavedPopup MEMBER kivoSavedPopup_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)
  /// Greets a user who came through a partner's link.
  Q_PROPERTY(Kivos::UI::TooltipPopupWidget* toolTipPopupWidget MEMBER toolTipPopupWidget_)
  Q_PROPERTY(Kivos::UI::OkCancelPopupWidget* logoutDialog MEMBER logoutDialog_)

 public:
  void OnModelLoad(IModel& model) override;

  // Shows the saved popup on true, and otherwise an error that asks the user to try again.
  void ShowScreenshotOutcome(bool saved);

 protected:
  void Start() override;

 private:
  // Waits for the actor's last save and reports it. With no actor it counts as failed.
  Engine::Routine ShowSaveOutcome();
  void OnSavePermissionDenied();

  Engine::ButtonRef shopButton_;
  Engine::ButtonRef gifsButton_;
  Engine::ButtonRef editButton_;
  Engine::ButtonRef discordButton_;
  Engine::ButtonRef cameraSaveButton_;
  Engine::ButtonRef logoutButton_;
  PopupWidget* screenShotSavedPopup_ = nullptr;
  PopupWidget* kivoSavedPopup_ = nullptr;
  ErrorPopupWindow* errorWindow_ = nullptr;
  TooltipPopupWidget* toolTipPopupWidget_ = nullptr;
  OkCancelPopupWidget* logoutDialog_ = nullptr;
  // The delayed opening of the settings after a denied permission. While it is pending, another
  // denial repeats the message but schedules nothing: denials at 0 and 2 seconds open the settings
  // once, at 3.
  Task<> pendingOpenSettings_;
};

}  // namespace Kivos::UI
