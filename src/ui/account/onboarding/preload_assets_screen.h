#pragma once

#include "ui/account/onboarding/loading_bar.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"

namespace Kivos::UI {

/// Shows a bar while the user's wearables are downloaded, and fires `AssetScreenLoadingComplete` when it is full.
class PreloadAssetsScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kivos::UI::LoadingBar* loadingBar MEMBER loadingBar_)
  Q_PROPERTY(QQuickItem* percentage MEMBER percentage_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)

 public:
  void SetProgress(float progress) { loadingBar_->SetProgress(progress); }
  void ShowError(const QString& error) { errorWindow_->Show(error, 3); }

 protected:
  void Awake() override;
  void OnEnable() override { loadingBar_->SetEnabled(true); }
  void Start() override;

 private:
  LoadingBar* loadingBar_ = nullptr;
  Engine::TextRef percentage_;
  ErrorPopupWindow* errorWindow_ = nullptr;
};

}  // namespace Kivos::UI
