#pragma once

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {

/// Lets a user without an avatar choose a body type.
class GenderScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(QQuickItem* genderFemaleButton MEMBER genderFemaleButton_)
  Q_PROPERTY(QQuickItem* genderNonBinaryButton MEMBER genderNonBinaryButton_)
  Q_PROPERTY(QQuickItem* genderMaleButton MEMBER genderMaleButton_)
  Q_PROPERTY(Kivos::UI::Spinner* spinner MEMBER spinner_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)

 public:
  /// Ends the wait, so that the user can choose again.
  void ShowError(const QString& error);

 protected:
  void Awake() override;
  void OnEnable() override { spinner_->HideImmediate(); }
  void Start() override;

 private:
  void Bind(Engine::ButtonRef button, QStringView eventName);

  Engine::TextRef header_;
  Engine::ButtonRef genderFemaleButton_;
  Engine::ButtonRef genderNonBinaryButton_;
  Engine::ButtonRef genderMaleButton_;
  Spinner* spinner_ = nullptr;
  ErrorPopupWindow* errorWindow_ = nullptr;
};

/// A page that is reserved for a richer choice of bodies. It has no template.
class BodySelectionScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace Kivos::UI
