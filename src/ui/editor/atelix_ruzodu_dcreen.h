#pragma once

#include "ui/editor/asset_info_button.h"
#include "ui/editor/asset_info_widget.h"
#include "ui/editor/category_panel.h"
#include "ui/editor/subcategory_panel.h"
#include "ui/framework/popups/ok_cancel_popup_widget.h"
#include "ui/framework/screen.h"

namespace Kivos::UI {

/// The avatar editor's screen. It runs its own buttons and dialogs; `AtelixAvatarModel` fills its rows and its grid.
class AtelixRuzoduDcreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kivos::UI::CategoryPanel* categoryPanel MEMBER categoryPanel_)
  Q_PROPERTY(Kivos::UI::SubcategoryPanel* subcategoryPanel MEMBER subcategoryPanel_)
  Q_PROPERTY(Kivos::UI::AssetPanel* assetPanel MEMBER assetPanel_)
  Q_PROPERTY(Kivos::UI::AssetInfoWidget* assetInfoWidget MEMBER assetInfoWidget_)
  Q_PROPERTY(Kivos::UI::AssetInfoButton* assetInfoButton MEMBER assetInfoButton_)
  Q_PROPERTY(QQuickItem* customCloseButton MEMBER customCloseButton_)
  Q_PROPERTY(QQuickItem* homeButton MEMBER homeButton_)
  Q_PROPERTY(QQuickItem* undoButton MEMBER undoButton_)
  Q_PROPERTY(QQuickItem* backupKivoButton MEMBER backupKivoButton_)
  Q_PROPERTY(QQuickItem* shopButton MEMBER shopButton_)
  /// OK saves, Cancel leaves without saving.
  Q_PROPERTY(Kivos::UI::OkCancelPopupWidget* saveEditsPopupWidget MEMBER saveEditsPopupWidget_)
  /// Points at the shop button, once for each installation.
  Q_PROPERTY(Kivos::UI::PopupWidget* storeTooltip MEMBER storeTooltip_)

 public:
  UI::CategoryPanel& CategoryPanel() const { return *categoryPanel_; }
  UI::SubcategoryPanel& SubCategoryPanel() const { return *subcategoryPanel_; }
  UI::AssetPanel& AssetPanel() const { return *assetPanel_; }
  UI::AssetInfoWidget& AssetInfoWidget() const { return *assetInfoWidget_; }
  UI::AssetInfoButton& AssetInfoButton() const { return *assetInfoButton_; }

  void OnModelLoad(IModel& model) override;

  /// The button shows only while `HasAssetInfo` is set. `asset`, if given, becomes what the sheet describes.
  void ShowAssetInfoButton(bool active, const OptionalAsset& asset);
  void ToggleAssetInfoWidget();
  void SetAssetInfoWidgetActive(bool active);
  /// Hides the backup and close buttons, and shows home and shop.
  void ConfigureButtonVisibility();
  /// A hook for a host app; there is nothing to unload.
  void UnloadAtelixSDK() {}

  /// Whether the open subcategory holds wearables, which are all that the info sheet describes.
  bool HasAssetInfo = false;

 protected:
  void Start() override;

 private:
  void InitializePanels();
  Engine::Routine UpdateSubcategoryPanelLayout();
  static void SaveButtonClicked();
  static void ContinueWithoutSavingButtonClicked();
  static Task<> OnClose();
  static void OnBackupKivo();
  Task<> DownloadAssetImageAsync(QString url);

  UI::CategoryPanel* categoryPanel_ = nullptr;
  UI::SubcategoryPanel* subcategoryPanel_ = nullptr;
  UI::AssetPanel* assetPanel_ = nullptr;
  UI::AssetInfoWidget* assetInfoWidget_ = nullptr;
  UI::AssetInfoButton* assetInfoButton_ = nullptr;
  Engine::ButtonRef customCloseButton_;
  Engine::ButtonRef homeButton_;
  Engine::ButtonRef undoButton_;
  Engine::ButtonRef backupKivoButton_;
  Engine::ButtonRef shopButton_;
  OkCancelPopupWidget* saveEditsPopupWidget_ = nullptr;
  PopupWidget* storeTooltip_ = nullptr;
  Task<> imageDownload_;
};

}  // namespace Kivos::UI
