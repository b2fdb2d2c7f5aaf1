#pragma once

#include "ui/framework/screen.h"
#include "ui/framework/widgets/video_player_widget.h"

namespace Kivos::UI {

/// The celebration after a purchase: a video and, four seconds into it, the item and the way home.
class AssetPurchasedScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kivos::UI::VideoPlayerWidget* videoPlayerWidget MEMBER videoPlayerWidget_)
  Q_PROPERTY(QQuickItem* uiParent MEMBER uiParent_)
  Q_PROPERTY(QQuickItem* assetName MEMBER assetName_)
  Q_PROPERTY(QQuickItem* assetImage MEMBER assetImage_)
  Q_PROPERTY(QQuickItem* continueButton MEMBER continueButton_)

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine PlayThenReveal();
  void OnSetItem(const QString& productJson);

  VideoPlayerWidget* videoPlayerWidget_ = nullptr;
  Engine::ItemRef uiParent_;
  Engine::TextRef assetName_;
  Engine::ImageRef assetImage_;
  Engine::ButtonRef continueButton_;
};

/// Leads from the celebration to the home screen.
class AssetPurchasedModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  void OnContinue();
};

}  // namespace Kivos::UI
