#pragma once

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {

/// Takes the six-digit code that confirms a new account or a password reset. After five wrong codes for a new account,
/// its Next button asks for a new one.
class ConfirmationCodeScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* userName MEMBER userName_)
  Q_PROPERTY(QQuickItem* resendText MEMBER resendText_)
  Q_PROPERTY(QQuickItem* backButton MEMBER backButton_)
  Q_PROPERTY(QQuickItem* changeUser MEMBER changeUser_)
  Q_PROPERTY(QQuickItem* resendCode MEMBER resendCode_)
  Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton_)
  Q_PROPERTY(QQuickItem* confCodeInputField MEMBER confCodeInputField_)
  Q_PROPERTY(QQuickItem* codeError MEMBER codeError_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorDialog MEMBER errorWindow_)
  Q_PROPERTY(Kivos::UI::Spinner* spinner MEMBER spinner_)
  Q_PROPERTY(QColor unselectedColor MEMBER unselectedColor_)

 public:
  static constexpr int kMaxNumberOfAttempts = 5;

  void OnModelLoad(IModel& model) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Routine FocusCodeField();
  void SetAttemptsLeft(int attempts);
  void OnEndEdit(const QString& text);
  void Next();
  void Resend();
  Task<> Back();
  Task<> ChangeUser();
  /// Hides the spinner, and shows `result` in the toast unless it is "".
  void EndRequest(const QString& result, float seconds);

  Task<> OnConfirmationCodeResponse(QString result);
  void OnConfirmationLoginResponse(const QString& result);
  void OnShowError(const QString& error);

  Engine::TextRef userName_;
  Engine::TextRef resendText_;
  Engine::ButtonRef backButton_;
  Engine::ButtonRef changeUser_;
  Engine::ButtonRef resendCode_;
  Engine::ButtonRef nextButton_;
  Engine::InputFieldRef confCodeInputField_;
  Engine::ItemRef codeError_;
  ErrorPopupWindow* errorWindow_ = nullptr;
  Spinner* spinner_ = nullptr;
  QColor unselectedColor_{20, 20, 20, 128};

  QString confirmationCode_;
  QString prevScreen_;
  int attemptsLeft_ = kMaxNumberOfAttempts;
  /// A code is good only once, so after this only the sign-in is left to try again.
  bool confirmed_ = false;
};

}  // namespace Kivos::UI
