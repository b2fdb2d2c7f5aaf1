/*
 * Gathers the controls of a login form so that the QML layout can set them and the C++ screen can
 * reach them through one pointer. It has no behaviour of its own. The item properties are declared
 * as `QQuickItem*` while their members are Engine references, so those reference types must
 * convert from and to a plain item.
 */
#pragma once

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {

/// The references of a `BaseLogin`. They are an item of their own so that one template, LoginFormLayout.qml, can set
/// them for all three screens.
class LoginForm : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER Header)
  Q_PROPERTY(QQuickItem* backButton MEMBER BackButton)
  Q_PROPERTY(QQuickItem* phoneButton MEMBER PhoneButton)
  Q_PROPERTY(QQuickItem* emailButton MEMBER EmailButton)
  Q_PROPERTY(QQuickItem* countryCodeText MEMBER CountryCodeText)
  Q_PROPERTY(QQuickItem* countryCodeButton MEMBER CountryCodeButton)
  Q_PROPERTY(QQuickItem* countryCodeArrowButton MEMBER CountryCodeArrowButton)
  Q_PROPERTY(QQuickItem* phoneParent MEMBER PhoneParent)
  Q_PROPERTY(QQuickItem* phoneInputField MEMBER PhoneInputField)
  Q_PROPERTY(QQuickItem* emailParent MEMBER EmailParent)
  Q_PROPERTY(QQuickItem* emailInputField MEMBER EmailInputField)
  Q_PROPERTY(QQuickItem* passwordInputField MEMBER PasswordInputField)
  Q_PROPERTY(QQuickItem* phoneError MEMBER PhoneError)
  Q_PROPERTY(QQuickItem* emailError MEMBER EmailError)
  Q_PROPERTY(QQuickItem* passwordNotLongEnoughError MEMBER PasswordNotLongEnoughError)
  Q_PROPERTY(QQuickItem* passwordHasNoNumbersError MEMBER PasswordHasNoNumbersError)
  Q_PROPERTY(QQuickItem* contentCanvasGroup MEMBER ContentCanvasGroup)
  Q_PROPERTY(QQuickItem* nextButton MEMBER NextButton)
  Q_PROPERTY(QQuickItem* resendCodeButton MEMBER ResendCodeButton)
  Q_PROPERTY(Kivos::UI::Spinner* spinner MEMBER Spinner)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorDialog MEMBER ErrorWindow)

 public:
  Engine::TextRef Header;
  Engine::ButtonRef BackButton;
  /// The two tabs, each with a `color` for its label and a `selected` flag.
  Engine::ButtonRef PhoneButton;
  Engine::ButtonRef EmailButton;
  Engine::TextRef CountryCodeText;
  Engine::ButtonRef CountryCodeButton;
  Engine::ButtonRef CountryCodeArrowButton;
  Engine::ItemRef PhoneParent;
  // Holds the national digits alone; the country code is put before them for checking and
  // publishing, so this text differs from the stored user name.
  Engine::InputFieldRef PhoneInputField;
  Engine::ItemRef EmailParent;
  Engine::InputFieldRef EmailInputField;
  Engine::InputFieldRef PasswordInputField;
  Engine::ItemRef PhoneError;
  Engine::ItemRef EmailError;
  // The sign-in form answers with its own single note instead of this one or the next.
  Engine::ItemRef PasswordNotLongEnoughError;
  Engine::ItemRef PasswordHasNoNumbersError;
  Engine::ItemRef ContentCanvasGroup;
  // `Update` runs `EnableNextButton` each time, so a new rule for this button belongs there.
  Engine::ButtonRef NextButton;
  Engine::ButtonRef ResendCodeButton;
  // Qualified because the member bears the name of its type. Null until the layout sets it.
  UI::Spinner* Spinner = nullptr;
  // QML knows this one as `errorDialog`.
  ErrorPopupWindow* ErrorWindow = nullptr;
};

}  // namespace Kivos::UI
