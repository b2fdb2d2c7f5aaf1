#pragma once

#include "platform/event.h"
#include "ui/framework/popups/popup_widget.h"

namespace Kivos::UI {

/// A popup with two answers, which are raised once it has disappeared. Its template is ConfirmDialog.qml.
class OkCancelPopupWidget : public PopupWidget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* okButton MEMBER okButton_)
  Q_PROPERTY(QQuickItem* cancelButton MEMBER cancelButton_)

 public:
  Event<> OnOkButtonClicked;
  Event<> OnCancelButtonClicked;

 protected:
  void Awake() override;

 private:
  Task<> Answer(const Event<>* answer);

  Engine::ButtonRef okButton_;
  Engine::ButtonRef cancelButton_;
};

}  // namespace Kivos::UI
