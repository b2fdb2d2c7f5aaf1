#pragma once

#include "ui/framework/screen.h"
#include "ui/framework/widgets/float_animation.h"

namespace Kivos::UI {

/// Tells the user of a host app that the new account is confirmed.
class ConfirmationScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton_)
  Q_PROPERTY(QQuickItem* checkMark MEMBER checkMark_)
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(QQuickItem* normalText MEMBER normalText_)

 public:
  void OnModelLoad(IModel& model) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  virtual void OnNextButtonPressed();

 private:
  Engine::Routine Confirm();

  Engine::ButtonRef nextButton_;
  Engine::ImageRef checkMark_;
  Engine::TextRef header_;
  Engine::TextRef normalText_;
  bool isModelLoaded_ = false;
  FloatAnimation checkmarkAnimation_;
};

/// Records the sign-up, and decides where Next leads.
class ConfirmationModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  void OnConfirmationEnabled();
  Task<> OnNextButtonClick();

  QString nextScreen_;
};

}  // namespace Kivos::UI
