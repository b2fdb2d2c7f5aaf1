#pragma once

#include <QEasingCurve>
#include <QQmlListProperty>

#include "engine/canvas/canvas_item.h"
#include "platform/event.h"

namespace Kivos::UI {

/// One step of an `AccountPrototypeUX`. Despite its name it is no `Screen`.
class LogInScreen : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString screenName MEMBER ScreenName)
  Q_PROPERTY(QQuickItem* dialog MEMBER Dialog)
  Q_PROPERTY(QQuickItem* fields MEMBER Fields)

 public:
  void SetActive(bool active) const;

  QString ScreenName;
  /// Slides in sideways.
  Engine::ItemRef Dialog;
  /// Fades in.
  Engine::ItemRef Fields;
};

/// A sign-in dialog that steps through a list, from a prototype. It is independent of the screen service, and no page
/// of the app uses it. Its template is LoginStepper.qml.
class AccountPrototypeUX : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQmlListProperty<Kivos::UI::LogInScreen> logInScreens READ LogInScreens)
  Q_PROPERTY(QQuickItem* contentRoot MEMBER contentRoot_)
  /// These two take the height of the current step's parts.
  Q_PROPERTY(QQuickItem* dialogContainer MEMBER dialogContainer_)
  Q_PROPERTY(QQuickItem* fieldContainer MEMBER fieldContainer_)
  Q_PROPERTY(QQuickItem* nextButton MEMBER nextButton_)
  Q_PROPERTY(QQuickItem* backButton MEMBER backButton_)
  Q_PROPERTY(float transitionTime MEMBER transitionTime_)
  Q_PROPERTY(float buttonAnimTime MEMBER buttonAnimTime_)
  Q_PROPERTY(QEasingCurve buttonScaleCurve MEMBER buttonScaleCurve_)
  /// The scale of the Next button where the curve is 0.
  Q_PROPERTY(float buttonScaleFrac MEMBER buttonScaleFrac_)

 public:
  QQmlListProperty<LogInScreen> LogInScreens() { return {this, &logInScreens_}; }
  LogInScreen& CurrentScreen() const { return *logInScreens_.at(currentScreenIndex_); }

  /// Raised by Next on the last step.
  Event<> OnCompleteLoginUX;
  Event<> OnBackButtonPressedOnFirstScreen;

 protected:
  void Start() override;

 private:
  /// `direction` is 1 for Next and -1 for Back.
  void Step(int direction, const Event<>& atTheEnd);
  Task<> SwitchBy(int direction);
  Task<> Animate(float seconds, std::function<void(float)> apply);

  QList<LogInScreen*> logInScreens_;
  Engine::ItemRef contentRoot_;
  Engine::ItemRef dialogContainer_;
  Engine::ItemRef fieldContainer_;
  Engine::ButtonRef nextButton_;
  Engine::ButtonRef backButton_;
  float transitionTime_ = 0.2f;
  float buttonAnimTime_ = 0.2f;
  QEasingCurve buttonScaleCurve_;
  float buttonScaleFrac_ = 0.7f;
  int currentScreenIndex_ = 0;
  Task<> switching_;
};

}  // namespace Kivos::UI
