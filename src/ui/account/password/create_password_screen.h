#pragma once

#include <optional>

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {

/// Ends a password reset: the user types the new password twice. A mistake locks both fields for two seconds and then
/// empties them.
class CreatePasswordScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(QQuickItem* passwordField MEMBER passwordField_)
  Q_PROPERTY(QQuickItem* confirmPasswordField MEMBER confirmPasswordField_)
  Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton_)
  Q_PROPERTY(QQuickItem* passwordError MEMBER passwordError_)
  Q_PROPERTY(QQuickItem* confirmPasswordError MEMBER confirmPasswordError_)
  Q_PROPERTY(Kivos::UI::Spinner* spinner MEMBER spinner_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* banner MEMBER banner_)
  Q_PROPERTY(QQuickItem* contentCanvasGroup MEMBER contentCanvasGroup_)

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Routine RebuildContent();
  void SetupScreen(float mode);
  void PasswordEndEdit(const QString& text);
  void ConfirmPasswordEndEdit(const QString& text);
  void Complain(Engine::TextRef note, const QString& message);
  Task<> ClearFieldsLater();
  void Next();
  void OnResponse(const QString& result);

  Engine::TextRef header_;
  Engine::InputFieldRef passwordField_;
  Engine::InputFieldRef confirmPasswordField_;
  Engine::ButtonRef nextButton_;
  Engine::TextRef passwordError_;
  Engine::TextRef confirmPasswordError_;
  Spinner* spinner_ = nullptr;
  ErrorPopupWindow* banner_ = nullptr;
  Engine::ItemRef contentCanvasGroup_;

  /// The texts at the last end of each field's editing.
  std::optional<QString> password_;
  QString confirmPassword_;
  bool inputFieldsCleanupInProgress_ = false;
};

}  // namespace Kivos::UI
