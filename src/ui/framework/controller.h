#pragma once

#include <QObject>
#include <memory>

#include "ui/framework/screen.h"

namespace Kivos::UI {

/// Something that can be shown and hidden.
class IView {
 public:
  virtual ~IView() = default;

  virtual void SetActive(bool active) = 0;
  virtual bool IsActive() const = 0;
};

/// A screen as its controller sees it.
class View : public IView {
 public:
  explicit View(UI::Screen& screen) : screen_(screen) {}

  UI::Screen& Screen() const { return screen_; }

  void SetActive(bool active) override { screen_.SetActive(active); }
  bool IsActive() const override { return screen_.IsActive(); }

  void OnModelLoad(IModel& model) { screen_.OnModelLoad(model); }
  void OnModelUpdate(IModel& model) { screen_.OnModelUpdate(model); }
  void OnViewUpdate(IModel& model) { screen_.OnViewUpdate(model); }

 private:
  UI::Screen& screen_;
};

/// What the screen service tells about the transitions of one screen.
class IController {
 public:
  virtual ~IController() = default;

  virtual void OnTransitionInBegin() = 0;
  virtual void OnTransitionInEnd() = 0;
  virtual void OnTransitionOutBegin() = 0;
  virtual void OnTransitionOutEnd() = 0;
};

/// Ties a screen and its model to the screen's transitions.
class Controller : public QObject, public IController {
 public:
  Controller(std::unique_ptr<IModel> model, UI::View view);

  IModel& Model() const { return *model_; }
  const UI::View& View() const { return view_; }

  /// These three reach the screen only while it is shown.
  void ModelLoad();
  void OnModelUpdate();
  void OnViewUpdate();

  void OnTransitionInBegin() override;
  void OnTransitionInEnd() override { model_->SubscribeAll(); }
  void OnTransitionOutBegin() override { model_->UnsubscribeAll(); }
  void OnTransitionOutEnd() override { view_.SetActive(false); }

 private:
  std::unique_ptr<IModel> model_;
  UI::View view_;
};

}  // namespace Kivos::UI
