/*
 * Declares the birthday step as a view and a model that never call each other and meet only on the
 * event bus. The screen owns the input and the waiting state, the model the saving and the change
 * of screen.
 */
#pragma once

#include "ui/account/birthday/birthday_picker_widget.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {

/// Asks a new user for the date of birth.
class BirthdayScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(Kivos::UI::BirthdayPickerWidget* birthdayPicker MEMBER birthdayPicker_)
  Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton_)
  Q_PROPERTY(QQuickItem* verticalLayoutGroup MEMBER verticalLayoutGroup_)
  Q_PROPERTY(Kivos::UI::Spinner* spinner MEMBER spinner_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)

 public:
  Engine::ButtonRef NextButton() const { return nextButton_; }
  BirthdayPickerWidget* BirthdayPicker() const { return birthdayPicker_; }

 protected:
  void Awake() override;
  // A successful save leaves the spinner up while the screens change. Without this, coming back
  // would show it still turning, and the Next button would ignore taps.
  void OnEnable() override { spinner_->HideImmediate(); }
  void Start() override;

 private:
  void OnNextButtonPressed();
  void OnShowError(const QString& error);

  Engine::TextRef header_;
  BirthdayPickerWidget* birthdayPicker_ = nullptr;
  Engine::ButtonRef nextButton_;
  Engine::ItemRef verticalLayoutGroup_;
  Spinner* spinner_ = nullptr;
  ErrorPopupWindow* errorWindow_ = nullptr;
};

/// Stores the date of birth with the identity provider, and goes on to the body-type choice.
class BirthdayModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  // `birthday` is the ISO text that the screen fires, such as "2006-06-15".
  Task<> SaveBirthday(QString birthday);
};

}  // namespace Kivos::UI
