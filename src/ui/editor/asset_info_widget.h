#pragma once

#include "ui/editor/asset_button_data.h"
#include "ui/editor/asset_labels.h"
#include "ui/editor/rarity_widget.h"

namespace Kivos::UI {

/// Gives each word a capital and a lower-case rest, but leaves words that are all capitals.
QString ToTitleCase(const QString& text);

/// The sheet that slides up to describe a wearable. Its template is `InfoSheet`.
class AssetInfoWidget : public Engine::CanvasItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* panel MEMBER panel_)
  Q_PROPERTY(QQuickItem* backgroundFadeImage MEMBER backgroundFadeImage_)
  Q_PROPERTY(QQuickItem* backgroundFadeButton MEMBER backgroundFadeButton_)
  Q_PROPERTY(QQuickItem* assetImage MEMBER assetImage_)
  Q_PROPERTY(QQuickItem* txtTitle MEMBER txtTitle_)
  Q_PROPERTY(QQuickItem* txtDescription MEMBER txtDescription_)
  Q_PROPERTY(QQuickItem* imageVerified MEMBER imageVerified_)
  Q_PROPERTY(Kivos::UI::AssetLabelContainerWidget* labelContainer MEMBER labelContainer_)
  Q_PROPERTY(Kivos::UI::RarityWidget* rarityWidget MEMBER rarityWidget_)
  /// In seconds.
  Q_PROPERTY(float showTime MEMBER showTime_)
  Q_PROPERTY(float hideTime MEMBER hideTime_)

 public:
  /// Clears the picture. The texts follow when the sheet is next shown.
  void SetIndexAsset(Models::IndexAsset asset);
  /// Shows the picture at 200 by 200.
  void SetAssetImage(const QImage& image);

  /// Once the sheet has arrived, a tap on the backdrop hides it.
  void ShowPanel();
  void HidePanel();

  void Initialize();
  void SetLabels(const QStringList& labels);
  void SetTitle(const QString& title) const { txtTitle_.SetText(ToTitleCase(title)); }
  void SetDescription(const QString& description) const { txtDescription_.SetText(description); }
  void SetVerified(bool verified) const { imageVerified_.SetActive(verified); }

 protected:
  void OnEnable() override { Initialize(); }
  void OnDisable() override;

 private:
  Engine::Routine Slide(bool in);

  Engine::ItemRef panel_;
  Engine::ImageRef backgroundFadeImage_;
  Engine::ButtonRef backgroundFadeButton_;
  Engine::ImageRef assetImage_;
  Engine::TextRef txtTitle_;
  Engine::TextRef txtDescription_;
  Engine::ItemRef imageVerified_;
  AssetLabelContainerWidget* labelContainer_ = nullptr;
  RarityWidget* rarityWidget_ = nullptr;
  float showTime_ = 0.5F;
  float hideTime_ = 0.5F;
  OptionalAsset indexAsset_;
};

}  // namespace Kivos::UI
