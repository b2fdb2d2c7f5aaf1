#pragma once

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

/// The base of a create-an-account-or-skip dialog with a colour scheme. Its template is BackupDialog.qml.
class BackupYourKivoDialog : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* background MEMBER background_)
  Q_PROPERTY(QQuickItem* createAccountButton MEMBER createAccountButton_)
  Q_PROPERTY(QQuickItem* skipButton MEMBER skipButton_)
  Q_PROPERTY(QQuickItem* createAccountButtonImage MEMBER createAccountButtonImage_)
  Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor_)
  Q_PROPERTY(QColor textColor MEMBER textColor_)
  Q_PROPERTY(QColor createAccountButtonFrameColor MEMBER createAccountButtonFrameColor_)
  /// Applies the colours every frame, for editing them in the running app. Waking switches it off.
  Q_PROPERTY(bool previewColorSchemeInRuntime MEMBER previewColorSchemeInRuntime_)

 protected:
  /// A derived dialog supplies this; here it fails.
  virtual Task<> OnCreateAccountClicked();
  virtual Task<> OnSkipClicked() { return {}; }
  virtual void SetColorScheme();

  void Awake() override;
  void Update() override;

 private:
  Engine::ImageRef background_;
  Engine::ButtonRef createAccountButton_;
  Engine::ButtonRef skipButton_;
  Engine::ImageRef createAccountButtonImage_;
  QColor backgroundColor_;
  QColor textColor_;
  QColor createAccountButtonFrameColor_;
  bool previewColorSchemeInRuntime_ = false;
  std::vector<Engine::TextRef> textComponents_;
};

}  // namespace Kivos::UI
